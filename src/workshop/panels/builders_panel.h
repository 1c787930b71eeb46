#pragma once

#include "shell/scenes/addictive_scene_manager.h"
#include "workshop/panels/attachment_panel.h"
#include "workshop/panels/counter_button.h"
#include "workshop/skins/skin_builder.h"

/// Build mode: the tiles of the shown weapon's attachments and the two skin buttons.
class BuildersPanel : public Core::Panel, public IAddictiveSceneListener {
 public:
  /// The key by which build mode's interstitials are paced.
  static constexpr const char* kAdKey = "BUILD";

  IBuilder* Builder() const { return _builder; }
  void SetBuilder(IBuilder* builder);
  Build::SkinBuilder* SkinBuilder() const { return _skinBuilder; }
  void SetSkinBuilder(Build::SkinBuilder* builder);
  Build::AttachmentBuilder* AttachmentBuilder() const {
    return _attachmentPanel->AttachmentBuilder();
  }

  /// Switches the random-skin button, until the workshop next hides.
  void EnableSkinBuild(bool enable);

  void OnShow() override {}
  void OnHide() override;

 protected:
  void Describe(Fields& fields) override;
  void OnCreate() override;
  void OnEnable() override;
  void OnShowCompleted() override;
  void OnDestroy() override;

 private:
  void ListenToScene();
  Routine BindToWeapon();
  void ShowUsesLeft();
  void OnClickNoCamo() { _skinBuilder->ApplyDefaultSkin(); }
  void RandomCamoButtonOnClicked(CounterButton& button);
  void AddUsesForBuilder();

  Ref<AttachmentPanel> _attachmentPanel;
  Ref<CounterButton> _randomCamoButton;
  Ref<Button> _noCamoButton;

  Ref<IBuilder> _builder;
  Ref<Build::SkinBuilder> _skinBuilder;
  bool _listening = false;
};
