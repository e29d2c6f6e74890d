/*
 * Brings a button in after a delay, with a pop sound, and can then draw attention to it. The two
 * routines share boolHasButtonAppearedAlready_: the intro sets it and the emphasis waits for it.
 */
#include "ui/widgets/OndrixButtonManager.h"

#include "core/sound/Sounds.h"
#include "engine/effects/Animator.h"
#include "engine/input/Button.h"

namespace torvik {
namespace {

constexpr float kEmphasisDelay = 1.5F;

}  // namespace

void OndrixButtonManager::OnStarted() {
    view_.goEmphasisGraphic->SetActive(false);
    GetNode().Get<Button>()->onClickInScene.Subscribe(this, &OndrixUtils::PlayDefaultButtonClickSound);
    Run(WaitForABitAndAppear());
}

void OndrixButtonManager::Emphasize() {
    GetNode().Get<Button>()->Face()->SetSprite(view_.spriteOnEmphasis);
    Run(ShowEmphasisGraphic());
}

Task<> OndrixButtonManager::WaitForABitAndAppear() {
    co_await Seconds(view_.flDelayToAppear);
    GetNode().Get<Animator>()->Play(kIntroAnimation);
    OndrixUtils::PlaySoundFX("sfxGenericPop");
    boolHasButtonAppearedAlready_ = true;
}

Task<> OndrixButtonManager::ShowEmphasisGraphic() {
    // Emphasis asked for at the start, with the default delay, shows its graphic after about 1.5 +
    // 1.5 = 3 s. Once the button has appeared, the graphic comes at once.
    if (!boolHasButtonAppearedAlready_) {
        co_await Until([this] { return boolHasButtonAppearedAlready_; });
        co_await Seconds(kEmphasisDelay);
    }
    view_.goEmphasisGraphic->SetActive(true);
}

}  // namespace torvik
