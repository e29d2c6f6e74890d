/*
 * Builds the player's own profile screen as a tree of nodes and hands its live widgets to
 * SelfProfileAccountView. Each helper adds one part under a given parent and returns what the next
 * step needs. The page holds the title, the card with avatar, flag, name and standing, and the
 * boosters below it. The name editor and the avatar picker are sheets on the root, created after
 * the page while the account view's View is being filled in. No click is handled here; the buttons
 * are passed on to the views.
 */
#include "scenes/profile/ProfileScene.h"

#include "economy/inventory/InventoryView.h"
#include "lobby/progression/widgets/EloBar.h"
#include "online/profile/FlagsManager.h"
#include "online/profile/screen/SelfProfileAccountView.h"
#include "scenes/kit/Arenas.h"
#include "scenes/kit/Kit.h"
#include "scenes/kit/Motion.h"
#include "scenes/progression/ProgressViews.h"
#include "ui/widgets/OndrixUIButton.h"

namespace torvik::scenes {
namespace {

using namespace GameNakama;
using namespace Economy::Inventory::View;

const Drawing kPencil{"pencil"};

Node& AddSpinner(Node& parent) {
    Image& spinner = AddIcon(parent, Drawing{"spinner"}, 72);
    spinner.SetColor(Color::Hex(0x2B7BEA));
    return Spin(spinner.GetNode(), 0.9F).GetNode();
}

Node& AddMark(Node& parent, Sprite sign, Tone tone) {
    Node& mark = AddPanel(parent, surface::Flat(tone, Box::kRound)).SetSize(76, 76);
    AddIcon(mark, std::move(sign), 48);
    return mark;
}

// The valid mark, the invalid mark and the checking spinner share one slot of 80 by 80 beside the
// input, while the updating spinner lies on the OK button. This function hides none of them, so
// the choice of what is visible is left to ChangeUsernamePopup.
ChangeUsernamePopup& AddNameEditor(Node& root) {
    Node& sheet = AddSheet(root, "nameEditor");
    const DialogParts dialog = AddDialog(sheet, "Your Name");
    Node& row = dialog.content.AddChild().Row(20).Pad({.top = 16});
    TextInput& input = AddTextInput(row, "name", "Type a name");
    input.GetNode().Grow();
    Node& marks = row.AddChild().SetSize(80, 80);
    AddLabel(dialog.content, "4 to 9 characters that nobody else uses.\nIt cannot begin with \"plyr\".",
             font::kNote.Sized(38));
    const ButtonParts ok = AddButton(dialog.content, "ok", "OK");

    return sheet.Add<ChangeUsernamePopup>(ChangeUsernamePopup::View{
        .inputField = input,
        .okButton = Clicking(ok),
        .closeButton = Clicking(AddCloseButton(dialog.card)),
        .validImage = AddMark(marks, icon::kCheck, Tone::Green).SetName("valid"),
        .invalidImage = AddMark(marks, icon::kClose, Tone::Red).SetName("invalid"),
        .checkingLooper = AddSpinner(marks),
        .updatingLooper = AddSpinner(ok.body),
    });
}

// The ring is added before the face and fills the button's body. In the picker's cells of 188, a
// face of 160 leaves 28 over, which is where the ring can show.
SingleDpOption& AddAvatarOption(Node& grid) {
    const ButtonParts option = AddBareButton(grid, "avatar");
    Node& ring = AddPanel(option.body, surface::Flat(Tone::Green, 46)).Fill();
    const AvatarParts avatar = AddAvatar(option.body, 160);
    return option.node.Add<SingleDpOption>(SingleDpOption::View{ring, avatar.face, Clicking(option)});
}

ChangeDpPopup& AddAvatarPicker(Node& root) {
    Node& sheet = AddSheet(root, "avatarPicker");
    const DialogParts dialog = AddDialog(sheet, "Your Avatar", Tone::Blue, 940);
    const ScrollParts list = AddScroll(AddPanel(dialog.content, surface::kWell).SetHeight(900).Column());
    // Four cells of 188, three gaps of 8 and a padding of 20 at either side need a width of 816.
    list.content.Grid(4, {188, 188}, {8, 8}).Pad(20);
    const ButtonParts ok = AddButton(dialog.content, "ok", "OK");

    // `dpOptionTemplate` receives the function itself, so no option exists yet when the sheet is
    // built. An option gets the cell size above only if it is made under the scrolled grid.
    return sheet.Add<ChangeDpPopup>(ChangeDpPopup::View{
        .okButton = Clicking(ok),
        .closeButton = Clicking(AddCloseButton(dialog.card)),
        .updatingLooper = AddSpinner(ok.body),
        .scrollRect = list.scroll,
        .dpOptionTemplate = AddAvatarOption,
    });
}

// `name` goes to the plus button's node, while `caption` is what the player reads. The count shows
// "0" until the view changes it, and `type` tells the view which stock the tile stands for.
InventoryItemView& AddStock(Node& row, std::string name, std::string caption, Sprite picture, InvType type) {
    Node& tile = AddPanel(row, surface::kCard).Grow().Column(6).Pad({20, 30, 20, 34});
    AddIcon(tile, std::move(picture), 130);
    AddLabel(tile, std::move(caption), font::kOnCard.Sized(40).Colored(palette::kSlate));
    GameText& count = AddGameText(tile, "0", font::kOnCard.Sized(76));
    const ButtonParts add = AddIconButton(tile, std::move(name), icon::kPlus, Tone::Green, 100);
    add.node.SetWidth(200);
    return tile.Add<InventoryItemView>(count, Clicking(add), type);
}

void AddBoosters(Node& page) {
    Node& panel = AddPanel(page).Column(18).Pad(28);
    AddLabel(panel, "Boosters", font::kHeading);
    Node& row = panel.AddChild().Row(24);
    // A braced list is evaluated from left to right, so the tiles enter the row in the order
    // written here, and they exist before InventoryView is created with references to them.
    panel.Add<InventoryView>(std::vector<Ref<InventoryItemView>>{
        AddStock(row, "addHint", "Hint", icon::kHint, InvType::HINT),
        AddStock(row, "addRetry", "Retry", icon::kRetry, InvType::RETRY),
        AddStock(row, "addExtraTime", "Extra Time", icon::kExtraTime, InvType::EXTRA_TIME),
    });
}

void AddStanding(Node& card) {
    Node& row = card.AddChild().Row(18);
    AddLabel(row, "Arena", font::kOnGlass.Sized(46));
    // The badge is created while the argument is evaluated and so lands between the two captions.
    // The order of these lines is the order in the row.
    row.Add<BadgeIndicator>(AddArenaBadge(row, 84));
    AddLabel(row.AddChild().Pad({.left = 60}), "ELO", font::kOnGlass.Sized(46));
    row.Add<EloBar>(AddGameText(row, "", font::kNumber.Sized(64)));
}

}  // namespace

void BuildSelfProfileScene(Node& root) {
    root.SetSortingOrder(layer::kSheet);
    AddArenaBackdrop(root);
    Node& page = AddPage(root).Column(36);
    const ButtonParts close = AddCloseButton(AddScreenTitle(page, "Profile"));
    close.node.Place(anchor::kTopRight);

    AddSpacer(page);
    Node& card = AddPanel(page).Column(30).Pad({40, 56, 40, 44});
    const AvatarParts avatar = AddAvatar(card, 340);
    // Hung on the avatar's node and not on the card, so that the corner it is anchored to is the
    // avatar's.
    const ButtonParts editDp = AddIconButton(avatar.node, "editAvatar", kPencil, Tone::Blue, 112);
    editDp.node.Place(anchor::kBottomRight, anchor::kCenter, {-14, 34});

    Node& nameRow = card.AddChild().Row(24);
    Image& flag = AddIcon(nameRow, FlagsManager::obj().defaultFlag, 96);
    GameText& name = AddGameText(nameRow, "", font::kTitle.Sized(84));
    const ButtonParts editName = AddIconButton(nameRow, "editName", kPencil, Tone::Blue, 112);
    AddStanding(card);
    AddBoosters(page);
    AddSpacer(page, 1.3F);

    // The View is complete before the component is added, so both sheets are already on the root
    // by then. They also come after the page among the root's children, with the name editor
    // first.
    root.Add<SelfProfileAccountView>(SelfProfileAccountView::View{
        .usernameText = name,
        .usernameEditButton = Clicking(editName),
        .closeButton = Clicking(close),
        .changeUsernamePopup = AddNameEditor(root),
        .dp = avatar.face,
        .dpEditButton = Clicking(editDp),
        .changeDpPopup = AddAvatarPicker(root),
        .flag = flag,
    });
}

}  // namespace torvik::scenes
