#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/SingleInstance.h"

namespace yuki {

// Leads back to the title, or restarts the play-through after the player confirms.
class SettingPanel : public ComponentOf<SettingPanel>, public SingleInstance<SettingPanel> {
  public:
    GameObject* settingPanel = nullptr;

    void ShowSettingPanel();
    void CloseSettingPanel();
    // Progress stays saved, so starting the game again continues this play.
    void GotoTitleScene();
    void StartFromFirst();
};

}  // namespace yuki
