// A cooldown on screen. The unit ticks once a second and tells the ICoolDownUser on its node; the button is
// such a user, which greys out and shows the time left.
#pragma once

#include <string>

#include "core/time/CoolDownModel.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Component.h"
#include "ui/widgets/GameText.h"

namespace torvik {

class Button;
class Image;

namespace Norvale::Utils::CoolDownManagement {

class ICoolDownUser {
public:
    virtual ~ICoolDownUser() = default;
    virtual void OnCoolDownFinish() = 0;
    virtual void OnCoolDownStart() = 0;
    virtual void UpdateCoolDownTimer(TimeSpan timeLeft) = 0;
};

class CoolDownUnit final : public Component {
public:
    // `unit` is a component of the same node.
    CoolDownUnit(ICoolDownUser& unit, CoolDownModel coolDownData)
        : unit_(unit), coolDownData_(std::move(coolDownData)) {}

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { StopRoutines(); }
    void OnCoolDownStart(const std::string& key);
    void StartCoolDown();
    void EndCoolDown() { unit_.OnCoolDownFinish(); }
    Task<> Tick();

    ICoolDownUser& unit_;
    CoolDownModel coolDownData_;
};

class CoolDownButton final : public Component, public ICoolDownUser {
public:
    struct View {
        Ref<Button> button;
        Ref<GameText> timerText;
        Ref<Image> face;
        Sprite enabledSprite;
        Sprite disabledSprite;
        // Shown for a tap during the cooldown.
        std::string toasterMessage;
    };

    explicit CoolDownButton(View view) : view_(std::move(view)) {}

    void OnCoolDownFinish() override { SetActive(true); }
    void OnCoolDownStart() override { SetActive(false); }
    void UpdateCoolDownTimer(TimeSpan timeLeft) override;

    // A tap outside the cooldown.
    Event<> onClickListener;

private:
    void OnCreated() override;
    void OnClick() const;
    void SetActive(bool isActive);

    View view_;
    bool isActive_ = false;
};

}  // namespace Norvale::Utils::CoolDownManagement

using Norvale::Utils::CoolDownManagement::CoolDownButton;
using Norvale::Utils::CoolDownManagement::CoolDownUnit;
using Norvale::Utils::CoolDownManagement::ICoolDownUser;

}  // namespace torvik
