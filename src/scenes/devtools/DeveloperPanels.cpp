/*
 * Builds the developer's tools on two layers, one for the cheats with their time panel and one for
 * the information sheet. CheatMenu creates its rows first and collects the view and the keys'
 * operations; Attach then creates the CheatManager from that view and subscribes the keys to it.
 * Keys that need no manager object are connected to their functions at once. The sheets start
 * hidden and are opened from small tabs at the top of the screen.
 */
#include "scenes/devtools/DeveloperPanels.h"

#include "core/devtools/CrashlyticsTest.h"
#include "core/devtools/ProductionGuards.h"
#include "core/time/CoolDownHandler.h"
#include "match/devtools/CheatManager.h"
#include "match/devtools/TimeCheatHelper.h"
#include "online/devtools/InfoManager.h"
#include "scenes/kit/Arenas.h"
#include "scenes/kit/Kit.h"
#include "ui/widgets/CoolDownUnit.h"

namespace torvik::scenes {
namespace {

constexpr float kRowHeight = 96;

// `drop` is the distance from the top. The tabs use 22 and 80, which with a height of 48 leaves a
// gap of 10 between them.
ButtonParts AddTab(Node& parent, std::string name, std::string caption, float drop) {
    const ButtonParts tab = AddBareButton(parent, std::move(name), surface::kPill);
    tab.node.SetSize(130, 48).Place(anchor::kTop, {310, -drop});
    AddLabel(tab.body, std::move(caption), font::kOnGlass.Sized(28));
    return tab;
}

// A column. It does not spring in like a dialog, since the game may be paused.
Node& AddToolPanel(Node& parent, std::string name, std::string title) {
    Box face = surface::kNight;
    face.radius = 40;
    Node& sheet = AddPanel(parent, face, std::move(name)).SetWidth(1020).Place(anchor::kTop, {0, -160});
    // The sheet takes the pointer itself, so that a tap between two keys does not reach the game
    // behind it. The title is added first and so heads the column.
    AddLabel(sheet.Column(18).Pad(36).BlockPointer().SetActive(false), std::move(title), font::kNumber);
    return sheet;
}

Node& AddRow(Node& sheet, std::string caption) {
    Node& row = sheet.AddChild().Row(14);
    // The same caption width in every row lines up the keys below one another.
    AddLabel(row, std::move(caption), font::kOnGlass.Sized(36).Aligned(Align::Start)).GetNode().SetWidth(190);
    return row;
}

ButtonParts AddKey(Node& row, std::string name, std::string caption, Tone tone = Tone::Blue) {
    const ButtonParts key = AddButton(row, std::move(name), std::move(caption), tone);
    key.node.SetHeight(kRowHeight).Grow();
    key.body.Pad({12, 0, 12, 12});
    key.text->GetNode().Get<Label>()->SetStyle(font::kSmall);
    return key;
}

TextInput& AddField(Node& row, std::string name, std::size_t digits) {
    TextInput& field = AddTextInput(row, std::move(name), "0", digits);
    // A field takes 1.4 shares of the free width against 1 for a key. In a row with two keys that
    // is 1.4 / 3.4, or about 41 percent.
    field.GetNode().SetHeight(kRowHeight).Grow(1.4F);
    return field;
}

Node& AddTimePanel(Node& parent) {
    Node& sheet = AddToolPanel(parent, "timePanel", "Server Time");
    TimeCheatHelper::View view{.timeDisplayText = AddGameText(sheet, "")};
    view.monthInputField = AddField(AddRow(sheet, "Months"), "months", 3);
    view.dayInputField = AddField(AddRow(sheet, "Days"), "days", 4);
    view.hourInputField = AddField(AddRow(sheet, "Hours"), "hours", 4);
    view.minuteInputField = AddField(AddRow(sheet, "Minutes"), "minutes", 4);
    Node& keys = sheet.AddChild().Row(14);
    view.cheatButton = AddKey(keys, "addTime", "Add", Tone::Green).gameButton;
    // Resetting needs no helper object, so it is connected here. The add and close buttons go into
    // the view for the helper.
    AddKey(keys, "resetTime", "Reset", Tone::Red)
        .gameButton.AddListener(&sheet, TimeCheatHelper::ResetTimeCheat);
    view.closeButton = AddCloseButton(sheet).gameButton;
    sheet.Add<TimeCheatHelper>(std::move(view));
    return sheet;
}

// Rests between uses, as an ad needs a moment to load.
CoolDownButton& AddTestAdKey(Node& row) {
    // The same model goes to the CoolDownUnit and to UseItem, so the rest that a tap starts is the
    // one the button watches.
    const CoolDownModel rest{.key = "cheat_test_ad", .seconds = 10};
    const ButtonParts key = AddKey(row, "testAd", "Show");
    auto& button = key.node.Add<CoolDownButton>(CoolDownButton::View{
        key.button, AddGameText(key.body, "", font::kSmall), key.button.Face(), surface::Raised(Tone::Blue),
        surface::Raised(Tone::Purple), "The last test ad was only a moment ago"});
    key.node.Add<CoolDownUnit>(button, rest);
    // The model is copied into the handler, since the local one ends with this function. This
    // subscription comes before the one that Attach makes on the same event.
    button.onClickListener.Subscribe(&button, [rest] { CoolDownHandler::UseItem(rest); });
    return button;
}

// Keeps each key's operation until the manager, which needs the finished menu, exists.
class CheatMenu {
public:
    // The sheet is made in the initialiser list because the row methods called below add to it.
    // Their order is the order of the rows on the sheet.
    explicit CheatMenu(Node& tools) : tools_(tools), sheet_(AddToolPanel(tools, "cheatMenu", "Cheats")) {
        view_.cheatButton = AddTab(tools, "cheats", "cheats", 22).gameButton;
        view_.cheatMenu = sheet_;
        // Both panels have the same width and place. This one is added later and so opens over the
        // cheat sheet.
        view_.timeCheatHelper = AddTimePanel(tools);
        AddJourneyRows();
        AddSpeedRows();
        AddWalletRows();
        AddDeviceRows();
    }

    // Once every row is in, the manager takes the panel and answers its keys.
    void Attach() {
        auto& cheats = tools_.Add<CheatManager>(view_);
        // The operation is copied into the handler, as the list dies with the menu. The manager
        // can be held by reference because it stays on the tools' node.
        for (const auto& [tapped, operation] : keys_)
            tapped->Subscribe(&cheats, [&cheats, operation] { operation(cheats); });
    }

private:
    using Operation = std::function<void(CheatManager&)>;

    // The type of the last argument picks the overload. A method of CheatManager needs an object
    // and waits in keys_ for Attach, while an Action is complete and is connected at once.
    void Key(Node& row, std::string name, std::string caption, Operation operation) {
        keys_.emplace_back(&AddKey(row, std::move(name), std::move(caption)).button.onClick,
                           std::move(operation));
    }
    void Key(Node& row, std::string name, std::string caption, Action action) {
        AddKey(row, std::move(name), std::move(caption)).gameButton.AddListener(std::move(action));
    }

    void AddJourneyRows() {
        Node& puzzle = AddRow(sheet_, "Puzzle");
        Key(puzzle, "winPuzzle", "Win", Action(&tools_, CheatManager::WinPuzzle));
        Key(puzzle, "losePuzzle", "Lose", Action(&tools_, CheatManager::LoosePuzzle));
        Node& battle = AddRow(sheet_, "Battle");
        view_.level = AddField(battle, "level", 4);
        Key(battle, "jump", "Jump", &CheatManager::JumpToMatch);
        Key(battle, "skipTutorial", "Skip all", &CheatManager::SkipFTUE);
        Node& arenas = AddRow(sheet_, "Arena").Row(6);
        for (int arena = 0; arena < kArenaCount; ++arena) {
            // Keys count from 0 and captions from 1, so the button marked 1 changes to "BM_0". The
            // handler keeps its own copy of the key, which ends with each pass of the loop.
            const std::string key = "BM_" + std::to_string(arena);
            Key(arenas, key, std::to_string(arena + 1),
                Action(&tools_, [key] { CheatManager::ChangeBM(key); }));
        }
    }

    void AddSpeedRows() {
        Node& speed = AddRow(sheet_, "Speed");
        // The time scale is added between the two keys and so stands between them. Its fixed width
        // keeps them in place while the number changes.
        Key(speed, "slower", "Slower", &CheatManager::SlowDown);
        (view_.timeScaleText = AddGameText(speed, "", font::kNumber))->GetNode().SetWidth(150);
        Key(speed, "faster", "Faster", &CheatManager::SpeedUp);
        Node& time = AddRow(sheet_, "Time");
        // These three go into the view rather than through Key, which leaves their handling to the
        // manager.
        view_.Play_pause = AddKey(time, "pause", "Pause").gameButton;
        view_.ResetSpeedButton = AddKey(time, "normalSpeed", "Speed 1").gameButton;
        view_.timeCheatButton = AddKey(time, "serverTime", "Clock…").gameButton;
    }

    void AddWalletRows() {
        Node& coins = AddRow(sheet_, "Coins");
        view_.updateCoinsFromInput = AddField(coins, "coins", 7);
        Key(coins, "addCoins", "Add", &CheatManager::AddCoins);
        Key(coins, "takeCoins", "Take", &CheatManager::MinusCoins);
        Node& trophies = AddRow(sheet_, "Trophies");
        view_.updateTrophiesFromInput = AddField(trophies, "trophies", 7);
        Key(trophies, "addTrophies", "Add", &CheatManager::AddTrophies);
        Key(trophies, "takeTrophies", "Take", &CheatManager::MinusTrophies);
        Node& ads = AddRow(sheet_, "Ads");
        // Key would take the plain button's event. The ad's operation belongs on the
        // CoolDownButton's own event, so it is put into the list directly.
        keys_.emplace_back(&AddTestAdKey(ads).onClickListener, &CheatManager::FireShowAdCheat);
        Key(ads, "resetAds", "Reset cooldowns", Action(&tools_, CheatManager::CheatResetAdCooldown));
    }

    void AddDeviceRows() {
        Node& haptics = AddRow(sheet_, "Haptics");
        // The view's array sets how many keys there are. Index 0 becomes "haptic1" with the
        // caption "1".
        for (std::size_t i = 0; i < view_.hapticButtons.size(); ++i) {
            const std::string number = std::to_string(i + 1);
            view_.hapticButtons[i] = AddKey(haptics, "haptic" + number, number).gameButton;
        }
        Key(haptics, "vibrate", "Raw", Action(&tools_, CheatManager::Vibrate));
        Node& info = AddRow(sheet_, "Info tab");
        // The info button's manager is looked up at the tap and not during the build, since
        // AddInfoPanel creates it only after this menu.
        Key(info, "showInfoTab", "Show",
            Action(&tools_, [] { OndrixUtils::infoButtonManager()->ShowInfoButton(); }));
        Key(info, "hideInfoTab", "Hide",
            Action(&tools_, [] { OndrixUtils::infoButtonManager()->HideInfoButton(); }));
        // Every tap adds another child with its own test. The handler captures the tools' node and
        // not the menu, which no longer exists when the key is tapped.
        AddKey(AddRow(sheet_, "Reports"), "crashTest", "Throw test exceptions until restart", Tone::Red)
            .gameButton.AddListener(&tools_, [&tools = tools_] { tools.AddChild().Add<CrashlyticsTest>(); });
    }

    Node& tools_;
    Node& sheet_;
    CheatManager::View view_;
    std::vector<std::pair<Event<>*, Operation>> keys_;
};

void AddInfoPanel(Node& parent) {
    const ButtonParts tab = AddTab(parent, "devInfo", "info", 80);
    Node& sheet = AddToolPanel(parent, "infoMenu", "Information");
    // The return type is spelled out because a plain lambda would return the text by value, and
    // the view needs the one in the scene.
    const auto line = [&sheet](std::string caption) -> GameText& {
        GameText& value =
            AddGameText(AddRow(sheet, std::move(caption)), "", font::kSmall.Aligned(Align::Start));
        value.GetNode().Grow();
        return value;
    };
    // In this order, so that the tab starts out shown.
    parent.Add<InfoButtonManager>(tab.node);
    // The braces run from left to right, so the rows appear on the sheet in the order written
    // here.
    auto& info = parent.Add<InfoManager>(
        InfoManager::View{tab.node, sheet, line("Version"), line("Journey"), line("Economy"),
                          line("Features"), line("Milestones"), line("Battle"), line("Puzzle")});
    tab.gameButton.AddListener(&info, &InfoManager::ShowInfo);
}

Node& AddLayer(Node& kept, std::string name) {
    return kept.AddChild(std::move(name)).Fill().SetSortingOrder(layer::kDeveloper);
}

}  // namespace

void AddDeveloperPanels(Node& kept) {
    Node& cheats = AddLayer(kept, "Cheats");
    // It sits on the layer's node, above the whole cheat menu. The information sheet is on a layer
    // of its own and is not covered by it.
    cheats.Add<DestroyOnProd>();
    // The menu object lasts for this one statement. What remains are the nodes, the manager and
    // the handlers with their copies.
    CheatMenu{cheats}.Attach();
    AddInfoPanel(AddLayer(kept, "Information"));
}

}  // namespace torvik::scenes
