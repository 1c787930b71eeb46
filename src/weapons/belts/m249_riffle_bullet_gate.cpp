/*
 * Plays a short run of pictures once for each request and ends on the first of them. Requests come
 * from the gun, from a tap, from the registered action or from `SetOpen`, and the latest one
 * always restarts the run.
 */
#include "weapons/belts/m249_riffle_bullet_gate.h"

#include "engine/assets/fields.h"
#include "engine/routines/waits.h"
#include "engine/scene/actions.h"
#include "weapons/parts/travel.h"
#include "weapons/require.h"

void M249RiffleBulletGate::OpenAndCloseGate() {
  // Without this, two runs would overwrite each other's pictures during rapid fire.
  _flipBook.Stop();
  _flipBook = StartLastingRoutine(PlayFlipBook());
}

void M249RiffleBulletGate::Describe(Fields& fields) {
  SimpleIntractableGunPart::Describe(fields);
  fields.Add("_gateHandle", _gateHandle);
  fields.Add("_openAndCloseSprites", _openAndCloseSprites);
  fields.Add("_touchableGO", _touchableGO);
  fields.Add("_audioEffect", _audioEffect);
}

void M249RiffleBulletGate::DescribeActions(Actions& actions) {
  SimpleIntractableGunPart::DescribeActions(actions);
  actions.Add("OpenAndCloseGate", [this] { OpenAndCloseGate(); });
}

void M249RiffleBulletGate::Validate() {
  // The list must not be empty, because `PlayFlipBook` ends by taking its front.
  Require(_gateHandle && _touchableGO && !_openAndCloseSprites.empty(),
          "_gateHandle, _touchableGO and _openAndCloseSprites must be set");
}

void M249RiffleBulletGate::OnFirstFrame() {
  // One silent run at the start leaves the resting picture in place.
  OpenAndCloseGate();
  AddTapDetector(*_touchableGO, [this] {
    OpenAndCloseGate();
    RestartSound(_audioEffect);
  });
}

Routine M249RiffleBulletGate::PlayFlipBook() {
  for (const Asset<Sprite>& sprite : _openAndCloseSprites) {
    _gateHandle->SetSprite(sprite);
    co_await EndOfFrame();
  }
  // Holds the last picture for one more frame: sprites A, B, C show as A, B, C, C and then A.
  co_await EndOfFrame();
  _gateHandle->SetSprite(_openAndCloseSprites.front());
}
