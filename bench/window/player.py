"""Plays the game in its window as a player would, with the answers taken from content/."""
import configparser
import json
import time

from desk import wait_for, xdotool

LOBBY, BATTLE = "MainMenuScene", "Torvik"
# What gets a popup, a conversation or a tutorial out of the way, best first.
WAYS_PAST = ["claim", "answer1", "next", "ok", "close", "medium", "box1", "box2", "box3"]


def read_solutions(content):
    """By puzzle name. A mate's list of legal moves begins with its solution; a coin board names the first move."""
    def solution(mode, count, legal, winning):
        return winning.split(",")[:1] if mode == "CoinPickup" else legal.split(",")[:int(count)]

    journey = configparser.ConfigParser(interpolation=None, comment_prefixes=(";", "#"))
    journey.read(content / "cloud/Prod/Player-Journey-Set/medium.ini")
    solutions = {name: solution(p["strMode"], p["intMoves"], p["strLegalMovesLAN"], p["strCSVWinningMoveLAN"])
                 for name, p in journey.items() if "strStartFen" in p}
    for p in json.loads((content / "server/puzzles.json").read_text()):
        solutions[p["puzzleId"]] = solution(p["strMode"], p["intMoves"], p["legalMoves"], p["winMoves"])
    return solutions


def squares_with(board, wanted):
    """The FEN of a coin board has one digit to a gap while the board is under ten squares wide."""
    rows = ["".join("." * int(c) if c.isdigit() else c for c in row) for row in board["fen"].split()[0].split("/")]
    return [f"{chr(ord('a') + x)}{len(rows) - y}" for y, row in enumerate(rows) for x, c in enumerate(row) if c in wanted]


class Player:
    def __init__(self, game, content):
        self.game = game
        self.solutions = read_solutions(content)

    def tap_through(self, arrived, ways=()):
        def step():
            buttons = self.game.buttons()
            if arrived(self.game.lines[-1]):
                return True
            name = next((name for name in [*WAYS_PAST, *ways] if name in buttons), None)
            if name and not (name == "tabBattle" and "play" in buttons):
                self.game.click(buttons[name])
            return False
        wait_for(step, "a way on", seconds=120)

    def go_to_lobby(self):
        """Until nothing has come up over it for two seconds."""
        def is_calm(_):
            return all(LOBBY in line["scenes"] and any(b["name"] == "play" for b in line["buttons"])
                       for line in self.game.lines[-8:])
        self.tap_through(is_calm, ["home", "continue", "back", "tabBattle"])

    def play_battle(self):
        self.tap_through(lambda line: BATTLE in line["scenes"], ["continue", "play"])
        positions = {}

        def step():
            line = self.game.look()
            if (board := line["board"]) and board["canMove"]:
                self.move(board, positions.setdefault(board["puzzle"], []))
            return BATTLE not in line["scenes"]
        wait_for(step, "the end of the battle", seconds=400)

    def move(self, board, seen):
        """`seen` has the positions of this puzzle in which it has been the player's turn, one for each try."""
        seen.append(board["fen"])
        turn, tries = len(set(seen)) - 1, seen.count(board["fen"])
        solution = self.solutions[board["puzzle"]]
        if turn < len(solution):
            start, end = solution[turn][:2], solution[turn][2:4]
        else:
            coins = squares_with(board, "c") or ["a1"]
            start, end = squares_with(board, "KQRBNP")[0], coins[tries % len(coins)]
        start, end = board["squares"][start], board["squares"][end]
        if len(seen) % 2:
            self.game.drag(start, end)
        else:
            self.game.click(start)
            self.game.click(end)

    def browse(self):
        """Opens and scrolls whatever the lobby offers, short of a battle."""
        self.go_to_lobby()
        for name in sorted(self.game.buttons().keys() - {"play"}):
            if point := self.game.buttons().get(name):
                self.game.click(point)
                time.sleep(1.5)
                for button in (5, 4):
                    xdotool("mousemove", self.game.size[0] // 2, self.game.size[1] * 52 // 100, "click", "--repeat", 12, "--delay", 50, button)
                self.go_to_lobby()
