/*
 * Keeps a belt's looks in step with its count of rounds. A reload replaces the belt and, if there
 * is one, the link strip, sorts their pieces by height and sets the count to the number of rounds.
 * From then on the count doubles as an index: rounds below it are still on the belt, and links
 * from it up to the belt's size are on show. Taking a round therefore hides one piece and reveals
 * one link at the same index.
 */
#include "weapons/belts/bullet_belt.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/assets/fields.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/instantiate.h"
#include "foundation/saves/game_settings.h"
#include "weapons/require.h"

namespace {

std::vector<Bullet*> PiecesOf(const M249BulletBeltContent& content) {
  return content.GetGameObject().GetComponentsInChildren<Bullet>();
}

/// Callers give a direction of the gun's own, so that the order holds however the gun is turned.
std::vector<Ref<Bullet>> PiecesAlong(Vec3 direction, const M249BulletBeltContent& content) {
  std::vector<Bullet*> pieces = PiecesOf(content);
  // A piece comes earlier if the other lies further along `direction`. Along (0, -1, 0), heights
  // 1, 3, 2 come out as 3, 2, 1. Positions are in world space, so the direction must be too.
  std::stable_sort(pieces.begin(), pieces.end(), [direction](const Bullet* a, const Bullet* b) {
    return glm::dot(b->GetTransform().Position() - a->GetTransform().Position(), direction) > 0;
  });
  return {pieces.begin(), pieces.end()};
}

SpriteRenderer* PictureOf(const Bullet& link) {
  return link.GetGameObject().GetComponentInChildren<SpriteRenderer>(Inactive::Include);
}

/// A round without a picture is one that the box hides.
bool HasPicture(const Bullet* round) { return PictureOf(*round) != nullptr; }

// A link with no picture at all gives false, so validation turns it down as well.
bool IsHidden(const Bullet* link) {
  const SpriteRenderer* picture = PictureOf(*link);
  return picture && !picture->Enabled();
}

}  // namespace

int BulletBelt::MaxReloadableBullet() const {
  return static_cast<int>(_bullets.size()) - CurrentBullets();
}

void BulletBelt::Reload(int bulletsCount) {
  // Zero and positive counts throw before anything is changed.
  if (bulletsCount >= 0) throw NotImplemented();
  RenewBelt();
  if (_haveLink) RenewLinks();
  // Comes after the renewal, since the count is taken from the new list.
  SetCurrentBullets(static_cast<int>(_bullets.size()));
}

bool BulletBelt::TakeBullet() {
  if (!BulletProvider::TakeBullet()) return false;
  if (GameSettings::EnableUnlimitedAmmo()) return true;
  // The count has already dropped here: the first shot from a belt of 100 gives 99, which hides
  // the lowest round and shows link 99. The next shot uses 98, one round higher and one link
  // lower. An index equal to the size would make `at` throw.
  const auto taken = static_cast<size_t>(CurrentBullets());
  _bullets.at(taken)->GetGameObject().SetActive(false);
  if (_haveLink) PictureOf(*_links.at(taken))->SetEnabled(true);
  return true;
}

void BulletBelt::Describe(Fields& fields) {
  BulletProvider::Describe(fields);
  fields.Add("_contentPrefab", _contentPrefab);
  fields.Add("_linkPrefab", _linkPrefab);
  fields.Add("_firstBulletTarget", _firstBulletTarget);
  fields.Add("_contentPosition", _contentPosition);
  fields.Add("_firstLinkTarget", _firstLinkTarget);
  fields.Add("_linkHolder", _linkHolder);
  fields.Add("_haveLink", _haveLink);
}

void BulletBelt::Validate() {
  BulletProvider::Validate();
  Require(_contentPrefab && _firstBulletTarget && _contentPosition,
          "_contentPrefab, _firstBulletTarget and _contentPosition must be set");
  const std::vector<Bullet*> rounds = PiecesOf(*_contentPrefab);
  const auto inSight = std::count_if(rounds.begin(), rounds.end(), HasPicture);
  // The count and the list must have the same length, because a reload sets the count from the
  // list and `TakeBullet` indexes the list by it.
  Require(static_cast<int>(rounds.size()) == MaxBullets(), "_maxBullets",
          fmt::format("is {}, but the belt holds {} rounds: {} in sight and {} boxed", MaxBullets(),
                      rounds.size(), inSight, rounds.size() - inSight));
  if (!_haveLink) return;
  Require(_linkPrefab && _firstLinkTarget && _linkHolder,
          "_linkPrefab, _firstLinkTarget and _linkHolder must be set");
  // Spare links do no harm, but a shortage would: a belt of 100 with 90 links would ask for link
  // 99 on the first shot.
  const std::vector<Bullet*> links = PiecesOf(*_linkPrefab);
  Require(
      links.size() >= rounds.size(), "_linkPrefab",
      fmt::format("has {} links, fewer than the belt's {} rounds", links.size(), rounds.size()));
  const auto shown = std::find_if_not(links.begin(), links.end(), IsHidden);
  // The message is built even when the check passes, so the name is read only if a faulty link was
  // found.
  Require(shown == links.end(), "_linkPrefab",
          fmt::format("has a link, {}, without a SpriteRenderer that starts disabled",
                      shown == links.end() ? "" : (*shown)->GetGameObject().Name()));
}

void BulletBelt::RenewBelt() {
  // The old belt goes first, as `_content` is about to be pointed at the new one.
  if (_content) Destroy(&_content->GetGameObject());
  _content = Instantiate(_contentPrefab, &GetTransform());
  _content->GetTransform().SetPosition(_contentPosition->Position());
  _content->GetTransform().SetLocalScale(_contentPosition->LocalScale());
  _content->FirstBulletFollower().SetTargetTransform(_firstBulletTarget);
  // Sorted against the gun's up, so index 0 is the round that is taken last.
  _bullets = PiecesAlong(-GetTransform().Up(), *_content);
}

void BulletBelt::RenewLinks() {
  if (_linkContent) Destroy(&_linkContent->GetGameObject());
  _linkContent = Instantiate(_linkPrefab, _linkHolder.Get());
  _linkContent->FirstBulletFollower().SetTargetTransform(_firstLinkTarget);
  // Sorted the opposite way to the rounds, so that falling indexes reveal the strip from its top
  // down.
  _links = PiecesAlong(GetTransform().Up(), *_linkContent);
}
