// The player's own profile, over the lobby or the result screen, with the ways to change name and avatar.
#pragma once

#include <string>

#include "online/profile/screen/ChangeDpPopup.h"
#include "online/profile/screen/ChangeUsernamePopup.h"
#include "ui/widgets/GameText.h"

namespace torvik::GameNakama {

class SelfProfileAccountView final : public Component {
public:
    struct View {
        Ref<GameText> usernameText;
        Ref<Button> usernameEditButton;
        Ref<Button> closeButton;
        Ref<ChangeUsernamePopup> changeUsernamePopup;
        Ref<Image> dp;
        Ref<Button> dpEditButton;
        Ref<ChangeDpPopup> changeDpPopup;
        Ref<Image> flag;
    };

    explicit SelfProfileAccountView(View view) : view_(std::move(view)) {}

private:
    void OnCreated() override;
    void OnStarted() override;
    void ShowUsername(const std::string& username) const;
    void ShowDp(const std::string& id) const;
    void ShowCountry(const std::string& iso) const;
    void EditUsername();
    void EditDp();
    static void Close();

    View view_;
};

}  // namespace torvik::GameNakama
