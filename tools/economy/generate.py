#!/usr/bin/env python3
"""Writes Quillory's content tables, config, build info and dictionaries.

Every number of the economy comes from the named constants and formulas in the
first section below; ids, names and texts are literals further down (texts in
texts.py).  Before anything is written, check() asserts the rules the game code
relies on and simulate() plays a greedy player through all 200 levels to make
sure progress never stalls.  Run from anywhere:

    python3 tools/economy/generate.py            # check, simulate, write
    python3 tools/economy/generate.py --report   # also print the pacing table
"""

import math
import os
import sys

import texts

HERE = os.path.dirname(os.path.abspath(__file__))
ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets", "Game"))

# ---------------------------------------------------------------------------
# 1. Economy constants and formulas
# ---------------------------------------------------------------------------

SCENES = 8
MAX_PLAYER_LEVEL = 200            # the level-up button stops at 200
SCENE_LEVEL = [0, 25, 50, 75, 100, 125, 150, 175]   # coin unlock level of scene s
DIAMOND_LEAD = 5                  # diamonds unlock a scene this many levels early
AD_LEAD = 2                       # videos unlock it this many levels early
STATION_OFFSETS = [0, 1, 3, 5, 8, 12]               # scene 1: station unlock levels
STATION_OFFSETS_LATER = [0, 1, 2, 3, 4, 5]          # later scenes: levels after the scene's level

BURGER_MAX_LEVEL = 100
BASE_PRICE = 20                   # coins of scene 1, station 0, level 1
SCENE_GROWTH = 300.0               # every scene's prices and costs x this
STATION_GROWTH = 2.0              # station i's prices and costs x this^i
PRICE_GROWTH = 1.05               # burger price per level: base * PRICE_GROWTH^(L-1) ...
STAR_BONUS = 1.4                  # ... * STAR_BONUS for every star beyond the first
COST_BASE = 3.0                   # level-up cost from level 1, in units of the level-1 price
COST_GROWTH = 1.15                # level-up cost ratio per level (constant)
MAKING_TIME = [1.5, 1.8, 2.1, 2.4, 2.7, 3.0]        # seconds at level 1 per station
MAKING_STEP = 0.80                # making time x this at every star level

# Upgrade lines (the same effects in every scene; costs scale with the scene).
PRICE_LINE_MAX, SPEED_LINE_MAX, CUSTOMER_LINE_MAX = 40, 30, 30
LINE_COST_BASE = [40.0, 40.0, 50.0]  # price, speed, customer: first level, in station-0 prices
LINE_COST_GROWTH = 1.15
TIER = 10                         # progress bars restart every TIER levels (milestone)
def price_factor(l): return 1.0 + 0.05 * l                   # x1.0 .. x3.0
def golden_ratio(l): return 0.10 + 0.05 * (l // TIER) + 0.002 * (l % TIER)
def conveyor_factor(l): return 1.0 + 0.07 * l                # x1.0 .. x3.1
def spacing_factor(l): return 10 - 2 * (l // TIER)           # 10, 8, 6, 4
def customers_per_min(l): return 4.0 + 0.6 * l               # 4 .. 22 per minute
def customer_seats(l): return min(6, 3 + l // TIER)          # 3 .. 6
GOLDEN = 2.0                      # golden burger coin multiplier

# Player level: score needed for each level and the level's rewards, derived
# from the income the simulated player has at that level (see design_income).
TARGET_FIRST = 60                 # score from level 0 to 1
LEVEL_MINUTES_FIRST = 1.0         # minutes a level takes at the start ...
LEVEL_MINUTES_LAST = 40.0         # ... and at the end (geometric in between)
REWARD_SECONDS = 90               # level-up reward = this many seconds of income
OFFLINE_MINUTES = 120             # "Offline_Reward": cap of offline earnings
OFFLINE_SHARE = 0.25              # a full cap pays this share of active income
SUPER_BURGER_SECONDS = 8          # one super burger = this many seconds of income
COIN_PACK_MINUTES = (10, 60)      # small and large coin pack
SMOOTH = 1                        # levels on each side when smoothing the income
SCENE_PRICE_MINUTES = 10          # a scene costs this many minutes of income at its level

def level_minutes(level):
    t = (level - 1) / (MAX_PLAYER_LEVEL - 1)
    return LEVEL_MINUTES_FIRST * (LEVEL_MINUTES_LAST / LEVEL_MINUTES_FIRST) ** t


def sig(x, digits=3):
    """Rounds to a few significant digits so numbers read like a game's."""
    x = float(x)
    if x < 1000:
        return max(1, int(round(x)))
    e = int(math.floor(math.log10(x))) - digits + 1
    return int(round(x / 10 ** e)) * 10 ** e


# ---------------------------------------------------------------------------
# 2. Content literals: materials, recipes, customers, bosses
# ---------------------------------------------------------------------------

BOTTOM = 100
TOPS = [101, 201, 301, 401, 501, 601, 701, 801]
SUPER_TOPS = [90001, 90011, 90021, 90031, 90041, 90051, 90061, 90071]
# id: (type, level, price, sprite)   type 0 bun, 1 main, 2 auxiliary, 3 flavour
FILLINGS = {
    10301: (1, 1, 2, "M_Beef"), 10302: (1, 1, 2, "M_Ham"), 10202: (1, 1, 2, "M_Sausage"),
    10201: (1, 1, 2, "M_Bacon"), 10101: (1, 1, 2, "M_Egg"),
    20101: (2, 10, 5, "M_Cheese"),
    20102: (2, 25, 10, "M_CheeseA"), 20203: (3, 25, 10, "M_Mushroom"),
    20202: (3, 50, 20, "M_Cucumber"), 20302: (3, 50, 20, "M_Onion"),
    20201: (2, 100, 50, "M_Lettuce"), 20301: (2, 100, 50, "M_Tomato"),
}
TOP_SPRITES = ["M_Top_Sesame", "M_Top_Crack", "M_Top_Butter", "M_Top_Wheat",
               "M_Top_Crispy", "M_Top_Brioche", "M_Top_Farmer", "M_Top_Golden"]

# Fillings of the six station burgers of each scene, bottom to top (ascending
# unlock level; the last one unlocks at the burger's max level).  3+3+4+4+4+5
# fillings = 23 stars per scene, the number the scene cards show.
BEEF, HAM, SAUS, BACON, EGG = 10301, 10302, 10202, 10201, 10101
CHEESE, CHEESEA, MUSH, CUKE, ONION, LETT, TOM = 20101, 20102, 20203, 20202, 20302, 20201, 20301
RECIPES = [
    [[BEEF, CHEESE, LETT], [EGG, CHEESE, TOM], [HAM, CHEESE, MUSH, LETT],
     [BACON, CHEESE, ONION, TOM], [SAUS, CHEESEA, CUKE, LETT], [BEEF, CHEESE, MUSH, ONION, TOM]],
    [[HAM, CHEESE, TOM], [BEEF, MUSH, LETT], [EGG, CHEESE, CUKE, TOM],
     [BEEF, CHEESEA, ONION, LETT], [BACON, CHEESE, MUSH, TOM], [HAM, CHEESE, CHEESEA, CUKE, LETT]],
    [[SAUS, CHEESE, LETT], [BACON, CHEESEA, TOM], [BEEF, CHEESE, ONION, LETT],
     [EGG, MUSH, CUKE, TOM], [HAM, CHEESE, CHEESEA, LETT], [BEEF, CHEESE, MUSH, CUKE, TOM]],
    [[EGG, CHEESE, LETT], [HAM, MUSH, TOM], [SAUS, CHEESE, CUKE, LETT],
     [BEEF, CHEESEA, ONION, TOM], [BACON, CHEESE, MUSH, LETT], [BEEF, CHEESE, CHEESEA, ONION, TOM]],
    [[BEEF, CHEESEA, TOM], [SAUS, CHEESE, LETT], [BACON, MUSH, ONION, TOM],
     [HAM, CHEESE, CUKE, LETT], [EGG, CHEESE, CHEESEA, TOM], [BEEF, CHEESE, MUSH, ONION, LETT]],
    [[BACON, CHEESE, LETT], [BEEF, CUKE, TOM], [HAM, CHEESE, MUSH, TOM],
     [SAUS, CHEESEA, ONION, LETT], [EGG, CHEESE, CUKE, TOM], [BEEF, CHEESE, CHEESEA, CUKE, LETT]],
    [[HAM, MUSH, LETT], [EGG, CHEESE, TOM], [BEEF, CHEESEA, CUKE, LETT],
     [BACON, CHEESE, ONION, TOM], [SAUS, CHEESE, MUSH, LETT], [BEEF, CHEESE, CHEESEA, ONION, TOM]],
    [[SAUS, CHEESE, TOM], [BACON, ONION, LETT], [EGG, CHEESE, MUSH, TOM],
     [HAM, CHEESEA, CUKE, LETT], [BEEF, CHEESE, ONION, TOM], [BEEF, CHEESE, CHEESEA, MUSH, LETT]],
]
# Super burgers (one per scene, id = scene id): only level-1 fillings, so the
# whole stack shows at the super burger's fixed level 1.
SUPER_RECIPES = [
    [BEEF, BEEF], [HAM, EGG], [BEEF, BACON], [SAUS, SAUS], [BEEF, HAM, EGG],
    [BACON, BEEF, BACON], [HAM, SAUS, BEEF], [BEEF, EGG, BEEF],
]

VIP_ENTITY_IDS = [31, 32, 33, 35, 36, 37, 38, 39, 40]   # VIP k (1..9), scene of first show
VIP_SHOW_FLAG = [1, 1, 2, 3, 4, 5, 6, 7, 8]
VIP_BURGERS = 2                   # burgers per station a VIP takes at VIP level 1
VIP_MAKING_TIME = 1.2             # line speed while a VIP waits (first VIP row)
VIP_CONVEYOR_SPEED = 6.0          # main conveyors while a VIP waits

BOSSES_PER_SCENE = 4              # three regular bosses, then the final boss
BOSS_NAMES = ["Grumbly Gus", "Madame Marmelade", "Captain Crumb", "Baron Von Bun",
              "Yeti Yolanda", "Sultan Sizzle", "Frosty Fritz", "Duke Deluxe"]
BOSS_TIME = [60, 75, 90, 120]     # seconds per boss index within a scene
BOSS_SHARE = [0.6, 0.7, 0.8, 0.9]  # target = share of design income over the time
BOSS_DIAMONDS = [10, 15, 20, 50]

ENTITY_SCENE = [12, 22, 23, 24, 25, 26, 27, 28]   # restaurant entity of scene s
ENTITY_FLAG, ENTITY_PLATE, ENTITY_SHORT, ENTITY_TALL = 13, 102, 30, 34
ENTITY_BOSS_BASE = 1000           # + challenge id


# ---------------------------------------------------------------------------
# 3. Derived economy
# ---------------------------------------------------------------------------

def burger_id(s, i): return 100 * s + 1 + i      # scene s (1-based), station i
def station_level(s, i):
    offsets = STATION_OFFSETS if s == 1 else STATION_OFFSETS_LATER
    return SCENE_LEVEL[s - 1] + offsets[i]

def star_levels(s, i):
    return [FILLINGS[m][1] for m in RECIPES[s - 1][i]]

def stars_at(s, i, level):
    return sum(1 for lv in star_levels(s, i) if lv <= level)

def unit(s, i):
    return BASE_PRICE * SCENE_GROWTH ** (s - 1) * STATION_GROWTH ** i

def burger_price(s, i, level):
    return sig(unit(s, i) * PRICE_GROWTH ** (level - 1)
               * STAR_BONUS ** (stars_at(s, i, level) - 1))

def burger_cost(s, i, level):      # level -> level + 1
    return sig(COST_BASE * unit(s, i) * COST_GROWTH ** (level - 1))

def making_times(s, i):
    return [round(MAKING_TIME[i] * MAKING_STEP ** k, 2) for k in range(len(star_levels(s, i)))]

def making_time(s, i, level):
    lv, mt = star_levels(s, i), making_times(s, i)
    k = 0
    for j, l in enumerate(lv):
        if l <= level:
            k = j
    return mt[k]

def material_bonus(s, i, level):
    return sum(FILLINGS[m][2] for m in RECIPES[s - 1][i] if FILLINGS[m][1] <= level)

LINE_MAX = [PRICE_LINE_MAX, SPEED_LINE_MAX, CUSTOMER_LINE_MAX]
def line_cost(s, line, level):     # cost of buying `level`
    return sig(LINE_COST_BASE[line] * unit(s, 0) * LINE_COST_GROWTH ** (level - 1))

def line_percentage(line, level):
    if level >= LINE_MAX[line]:
        return 1.0
    return (level % TIER) / TIER


def income_per_second(s, burger_levels, lines, unlocked):
    """Coins per second of a scene: customers are served at the pace of the
    slowest of customers, stations, seats and the vertical conveyor."""
    pl, sl, cl = lines
    n = unlocked
    slowest = max(1.2 * making_time(s, i, burger_levels[i]) + 1.2 for i in range(n))
    arrivals = customers_per_min(cl) / 60.0
    seats = customer_seats(cl) / (slowest + 6.0)
    conveyor = 4.8 * conveyor_factor(sl) / spacing_factor(sl) / n
    rate = min(arrivals, 1.0 / slowest, seats, conveyor)
    value = sum(burger_price(s, i, burger_levels[i]) + material_bonus(s, i, burger_levels[i])
                for i in range(n))
    return rate * value * price_factor(pl) * (1 + golden_ratio(pl) * (GOLDEN - 1))


# ---------------------------------------------------------------------------
# 4. Greedy player: buys the upgrade that pays back fastest, levels up when it
#    can, moves to the next scene as soon as it may buy it with coins.
# ---------------------------------------------------------------------------

class Player:
    def __init__(self):
        self.level, self.score, self.coins, self.scene, self.time = 0, 0.0, 500.0, 1, 0.0
        self.burgers = {s: [1] * 6 for s in range(1, SCENES + 1)}
        self.lines = {s: [0, 0, 0] for s in range(1, SCENES + 1)}
        self.log = []            # (level, seconds spent on it, income/s at its end, scene)
        self.level_start = 0.0

    def unlocked(self):
        s = self.scene
        return sum(1 for i in range(6) if i == 0 or self.level >= station_level(s, i))

    def income(self, burgers=None, lines=None):
        s = self.scene
        return income_per_second(s, burgers or self.burgers[s], lines or self.lines[s], self.unlocked())

    def best_purchase(self):
        s, base, best = self.scene, self.income(), None
        for i in range(self.unlocked()):
            lv = self.burgers[s][i]
            if lv >= BURGER_MAX_LEVEL:
                continue
            nb = list(self.burgers[s]); nb[i] += 1
            cand = (burger_cost(s, i, lv), self.income(burgers=nb) - base, ("b", i))
            best = pick(best, cand)
        if self.level >= 1:
            for line in range(3):
                lv = self.lines[s][line]
                if lv >= LINE_MAX[line]:
                    continue
                nl = list(self.lines[s]); nl[line] += 1
                cand = (line_cost(s, line, lv + 1), self.income(lines=nl) - base, ("l", line))
                best = pick(best, cand)
        return best

    def earn(self, seconds):
        got = self.income() * seconds
        self.coins += got; self.score += got; self.time += seconds

    def run(self, targets, level_reward):
        while self.level < MAX_PLAYER_LEVEL:
            if self.score >= targets[self.level + 1]:
                self.level += 1; self.score = 0
                self.coins += level_reward(self.level)
                self.log.append((self.level, self.time - self.level_start, self.income(), self.scene))
                self.level_start = self.time
                continue
            rate = self.income()
            need_level = (targets[self.level + 1] - self.score) / rate
            nxt = self.scene + 1
            if nxt <= SCENES and self.level >= SCENE_LEVEL[nxt - 1]:
                price = scene_price(nxt)       # saves for the next scene
                if self.coins >= price:
                    self.coins -= price; self.scene = nxt
                else:
                    self.earn(min(need_level, (price - self.coins) / rate) + 1e-6)
                continue
            best = self.best_purchase()
            if best is None:
                self.earn(need_level + 1e-6); continue
            cost, gain, what = best
            if self.coins >= cost:
                self.coins -= cost
                if what[0] == "b":
                    self.burgers[self.scene][what[1]] += 1
                else:
                    self.lines[self.scene][what[1]] += 1
                continue
            wait = (cost - self.coins) / rate
            self.earn(min(wait, need_level) + 1e-6)
            if self.time > 3.0e7:
                raise AssertionError("simulated player stalls at level %d" % self.level)


def pick(best, cand):
    cost, gain, _ = cand
    if gain <= 0:
        return best
    if best is None or cost / gain < best[0] / best[1]:
        return cand
    return best


# Player-level targets: a first pass lets the player level up on a fixed time
# schedule and records its income; targets then ask for level_minutes(L) of
# that income (so the schedule and the targets agree), and the second pass
# checks the result.
def design_income():
    rates = {}
    p = Player()
    while p.level < MAX_PLAYER_LEVEL:
        end = p.time + level_minutes(p.level + 1) * 60
        while p.time < end:
            best = p.best_purchase()
            rate = p.income()
            if best is not None and p.coins >= best[0]:
                cost, _, what = best
                p.coins -= cost
                if what[0] == "b":
                    p.burgers[p.scene][what[1]] += 1
                else:
                    p.lines[p.scene][what[1]] += 1
                continue
            nxt = p.scene + 1
            if nxt <= SCENES and p.level >= SCENE_LEVEL[nxt - 1]:
                if p.coins >= scene_price(nxt):
                    p.coins -= scene_price(nxt); p.scene = nxt
                else:
                    p.earn(min(end - p.time, (scene_price(nxt) - p.coins) / rate) + 1e-6)
                continue
            step = end - p.time if best is None else min(end - p.time, (best[0] - p.coins) / rate + 1e-6)
            p.earn(max(step, 1e-6))
        rates[p.level] = p.income()
        p.level += 1
        p.coins += rates[p.level - 1] * REWARD_SECONDS
    rates[MAX_PLAYER_LEVEL] = p.income()
    return rates


_SCENE_PRICE = {}
def scene_price(s):
    return _SCENE_PRICE[s]


def smooth(rates):
    income = {}
    for l in range(0, MAX_PLAYER_LEVEL + 1):
        window = [rates[k] for k in range(max(0, l - SMOOTH), min(MAX_PLAYER_LEVEL, l + SMOOTH) + 1)]
        income[l] = math.exp(sum(math.log(max(x, 1e-9)) for x in window) / len(window))
    return income


def build_economy():
    # Scene prices need an income estimate at their unlock level; start from a
    # rough one and refine once (the player's income barely depends on them).
    for s in range(2, SCENES + 1):
        _SCENE_PRICE[s] = sig(unit(s - 1, 5) * 2000)
    rates = design_income()
    for s in range(2, SCENES + 1):
        _SCENE_PRICE[s] = sig(rates[SCENE_LEVEL[s - 1]] * SCENE_PRICE_MINUTES * 60)
    rates = design_income()
    # The income dips for a few levels after each move to a new scene; the
    # targets follow it, smoothed over SMOOTH levels on each side.
    income = smooth(rates)
    targets = {0: 0, 1: TARGET_FIRST}
    for l in range(2, MAX_PLAYER_LEVEL + 1):
        targets[l] = sig(income[l - 1] * level_minutes(l) * 60)
    return income, targets


# ---------------------------------------------------------------------------
# 5. Tables
# ---------------------------------------------------------------------------

def fmt(v):
    if isinstance(v, bool):
        return "True" if v else "False"
    if isinstance(v, float):
        t = ("%.4f" % v).rstrip("0").rstrip(".")
        return t if t else "0"
    if isinstance(v, (list, tuple)):
        return ",".join(fmt(x) for x in v)
    return str(v)


class Table:
    def __init__(self, name, title, columns, remark=False):
        self.name, self.title, self.columns, self.remark, self.rows = name, title, columns, remark, []

    def add(self, *cells):
        assert len(cells) == len(self.columns), (self.name, cells)
        self.rows.append(cells)

    def text(self):
        cols = list(self.columns)
        lines = ["#\t" + self.title,
                 "#\tId\t" + "\t".join(cols[1:])]
        for r in self.rows:
            cells = [fmt(r[0])]
            if self.remark:
                cells.append(r[1]); cells += [fmt(c) for c in r[2:]]
            else:
                cells += [fmt(c) for c in r[1:]]
            lines.append("\t" + "\t".join(cells))
        return "\n".join(lines) + "\n"


def build_tables(income, targets):
    T = {}
    E = lambda l: income[max(0, min(l, MAX_PLAYER_LEVEL))]

    # Scene
    t = Table("Scene", "Restaurant scenes", ["Id", "Level", "Price", "PlateImage", "FlagImage",
              "BackgroundId", "Name", "DiamondUnlockLevel", "DiamondUnlockCost", "AdUnlockLevel",
              "AdUnlockTimes", "BurgerDiamondReward", "BackgroundImage", "ShadingColor", "LabelColor"])
    shading = ["#F6B042", "#4FB3E8", "#8CC152", "#A77DD8", "#7E9C6A", "#E8A15A", "#9BC7E0", "#E2C35B"]
    label = ["#A0521D", "#1F5F8B", "#3D6B1E", "#553087", "#3C5230", "#8A4F1C", "#3D6680", "#7A5E12"]
    for s in range(1, SCENES + 1):
        lv = SCENE_LEVEL[s - 1]
        if s == 1:
            price, dlevel, dcost, alevel, atimes = 0, 0, "0", 0, 0
        else:
            step = 20 * s
            dlevel = lv - DIAMOND_LEAD
            dcost = ",".join(str(step * (DIAMOND_LEAD - k)) for k in range(DIAMOND_LEAD))
            price, alevel, atimes = scene_price(s), lv - AD_LEAD, 1 + s
        t.add(s, lv, price, "Plate_%d" % s, "Flag_%d" % s, ENTITY_SCENE[s - 1], "Scene_Name_Stage%d" % s,
              dlevel, dcost, alevel, atimes, 10 * s, "S_Card_%d" % s, shading[s - 1], label[s - 1])
    T["Scene"] = t

    # Entity
    t = Table("Entity", "Object templates by entity type id", ["Id", "Remark", "AssetName"], remark=True)
    for s in range(1, SCENES + 1):
        t.add(ENTITY_SCENE[s - 1], "restaurant of scene %d" % s, "GameBackground_%d" % s)
    t.add(ENTITY_FLAG, "flag on a finished plate", "Flag")
    t.add(ENTITY_SHORT, "common customer, short body", "ShortCustomer")
    for k, eid in enumerate(VIP_ENTITY_IDS[:3]):
        t.add(eid, "VIP customer %d" % (k + 1), "VipCustomer%d" % (k + 1))
    t.add(ENTITY_TALL, "common customer, tall body", "TallCustomer")
    for k, eid in enumerate(VIP_ENTITY_IDS[3:], start=4):
        t.add(eid, "VIP customer %d" % k, "VipCustomer%d" % k)
    t.add(BOTTOM, "bottom bun", "HamburgBottom")
    t.add(TOPS[0], "top bun of scene 1", "HamburgTop")
    t.add(ENTITY_PLATE, "plate", "Plate")
    for s in range(2, SCENES + 1):
        t.add(TOPS[s - 1], "top bun of scene %d" % s, "BurgerPart")
    for m in sorted(FILLINGS):
        t.add(m, "filling", "BurgerPart")
    for s in range(1, SCENES + 1):
        t.add(SUPER_TOPS[s - 1], "super burger top of scene %d" % s, "BurgerPart")
    for c in challenges():
        t.add(ENTITY_BOSS_BASE + c["id"], "boss %d of scene %d" % (c["index"] + 1, c["scene"]), c["prefab"])
    T["Entity"] = t

    # Materail
    t = Table("Materail", "Burger parts", ["Id", "Type", "Name", "Image", "Level", "Price"])
    t.add(BOTTOM, 0, "Material_Name_%d" % BOTTOM, "M_Bottom", 0, 0)
    for s in range(1, SCENES + 1):
        t.add(TOPS[s - 1], 0, "Material_Name_%d" % TOPS[s - 1], TOP_SPRITES[s - 1], 0, 0)
    for m in sorted(FILLINGS):
        typ, lv, price, img = FILLINGS[m]
        t.add(m, typ, "Material_Name_%d" % m, img, lv, price)
    for s in range(1, SCENES + 1):
        t.add(SUPER_TOPS[s - 1], 0, "Material_Name_%d" % SUPER_TOPS[s - 1], "M_SuperTop_%d" % s, 0, 0)
    T["Materail"] = t

    # Burger and BurgerPrefab
    t = Table("Burger", "Burgers: six station burgers and one super burger per scene",
              ["Id", "NeedPlayerLevel", "SceneId", "Name", "MaterailIds", "MaxLevel", "TimeRelLevel",
               "MakingTime", "UpgradeCost", "Price", "IsAdvBurger"])
    p = Table("BurgerPrefab", "Burger pictures by level", ["Id", "BurgerId", "Level", "Prefab"])
    pid = 1
    for s in range(1, SCENES + 1):
        for i in range(6):
            b = burger_id(s, i)
            lv = star_levels(s, i)
            t.add(b, station_level(s, i), s, "Burger_Name_%d" % b,
                  [BOTTOM] + RECIPES[s - 1][i] + [TOPS[s - 1]], BURGER_MAX_LEVEL,
                  [1] + lv[1:], making_times(s, i),
                  [burger_cost(s, i, l) for l in range(1, BURGER_MAX_LEVEL)],
                  [burger_price(s, i, l) for l in range(1, BURGER_MAX_LEVEL + 1)], 0)
            for k, l in enumerate(lv):
                p.add(pid, b, l, "UIBurger_%d_%d" % (b, k + 1)); pid += 1
        t.add(s, SCENE_LEVEL[s - 1], s, "Burger_Name_%d" % s,
              [BOTTOM] + SUPER_RECIPES[s - 1] + [SUPER_TOPS[s - 1]], 1, [1], [2.0], [0], [0], 1)
    T["Burger"], T["BurgerPrefab"] = t, p

    # Customer
    t = Table("Customer", "Customers: the common customer, then the VIP customers",
              ["Id", "IsVip", "ImagePath", "MakingTime", "BurgerCount", "VipSpeed", "EntityId",
               "EatAnimation", "GetPtAnimation", "ShowFlag", "AchieveNum"])
    t.add(1, False, "", 1.0, 1, 1.0, ENTITY_SHORT, "", "", 1, 0)
    for k in range(9):
        t.add(2 + k, True, "VipCustomer%d" % (k + 1), VIP_MAKING_TIME, VIP_BURGERS, VIP_CONVEYOR_SPEED,
              VIP_ENTITY_IDS[k], "Vip_Eat", "Vip_Leave", VIP_SHOW_FLAG[k], k + 1)
    T["Customer"] = t

    # Param
    t = Table("Param", "Named parameters", ["Id", "Name", "Value"])
    params = [
        ("Defalut_Resource", "500,20"),
        ("Defalut_Price_Multiple", "1"), ("Defalut_Price_GoldenRatio", "0.1"),
        ("Defalut_Speed_Conveyer", "1"), ("Defalut_Speed_Spacing", "10"),
        ("Defalut_Customer_Frequency", "4"), ("Defalut_Customer_Number", "3"),
        ("Conveyer_Speed", "2"), ("Conveyer_Spacing", "25"), ("Customer_Movement", "0.02"),
        ("Operation_SpeedUp", "2"), ("Touch_SpeedUp", "3"), ("GoldenBurger", "2"),
        ("Offline_Reward", str(OFFLINE_MINUTES)),
        ("Advertisement_level", "3"), ("Advertisement_Burger", "3"), ("Advertisement_Interstitial", "60"),
        ("Advertisement_LevelUp", "3"), ("Advertisement_Offline", "3"),
        ("Advertisement_Multiple_Add", "1800"), ("Advertisement_Multiple_Max", "7200"),
        ("Advertisement_Time_Disppear", "10"), ("Advertisement_Time_Interval", "45,60"),
        ("Advertisement_Type", "10,10"),
        ("Challenge_ColdTime", "300"), ("Challenge_CustomeShow", "2,5"),
        ("Shop_BuyCoins_Less", "10,20,30"), ("Shop_BuyCoins_More", "40,80,120"),
        ("Shop_FreeDiamonds_ColdTime", "10"), ("Shop_FreeDiamonds_Quantity", "50"),
        ("Shop_FreeDiamonds_TimePerDay", "5"),
        ("Shop_Manager_Lobby_Multiple", "2"), ("Shop_Manager_Night_Multiple", "2"),
    ]
    for k, (name, value) in enumerate(params, start=1):
        t.add(k if k < 25 else k + 2, name, value)
    t.add(25, "Gift_NewPlayer_Diamonds", "300")
    t.add(26, "Gift_Diamonds_Only", "120")
    t.rows.sort(key=lambda r: r[0])
    T["Param"] = t

    # PlayerLevel and Coin
    t = Table("PlayerLevel", "Player levels: score for the level (since the last level-up) and rewards",
              ["Id", "Target", "Reward", "OfflineReward", "SuperBurger"])
    c = Table("Coin", "Coin packs of the shop by player level", ["Id", "Lower", "Higher"])
    for l in range(0, MAX_PLAYER_LEVEL + 1):
        e = E(l)
        t.add(l, targets[l], 0 if l == 0 else sig(e * REWARD_SECONDS),
              0 if l == 0 else sig(e * OFFLINE_MINUTES * 60 * OFFLINE_SHARE), sig(e * SUPER_BURGER_SECONDS))
        c.add(l, sig(e * COIN_PACK_MINUTES[0] * 60), sig(e * COIN_PACK_MINUTES[1] * 60))
    T["PlayerLevel"], T["Coin"] = t, c

    # Upgrade lines
    line_tables = [("PriceUpgrade", "Price line: price factor and golden-burger chance",
              ["Id", "SceneId", "Level", "Price", "PriceFactor", "GoldenBurger", "UpgradePercentage"],
              lambda l: (price_factor(l), round(golden_ratio(l), 3))),
             ("SpeedUpgrade", "Speed line: main-conveyor speed and plate spacing",
              ["Id", "SceneId", "Level", "Price", "ConveyorSpeedFactor", "BurgerSpaceFactor", "UpgradePercentage"],
              lambda l: (round(conveyor_factor(l), 2), spacing_factor(l))),
             ("CustomerUpgrade", "Customer line: customers per minute and seats",
              ["Id", "SceneId", "Level", "Price", "IdleCustomerFactor", "CustomerSpace", "UpgradePercentage"],
              lambda l: (round(customers_per_min(l), 2), customer_seats(l)))]
    for line, (name, title, cols, eff) in enumerate(line_tables):
        t = Table(name, title, cols)
        for s in range(1, SCENES + 1):
            first = 0 if name == "CustomerUpgrade" else 1
            for l in range(first, LINE_MAX[line] + 1):
                a, b = eff(l)
                t.add(s * 1000 + l, s, l, 0 if l == 0 else line_cost(s, line, l), a, b,
                      0.0 if l == 0 else line_percentage(line, l))
        T[name] = t

    # UIForm
    t = Table("UIForm", "Forms by UIFormId", ["Id", "Remark", "AssetName", "UIGroupName", "PauseCoveredUIForm"],
              remark=True)
    forms = ["GameForm", "BurgerForm", "LevelUpForm", "TipMessageForm", "OfflineEarning", "SwitchScene",
             "ShopForm", "SettingForm", "ReviewForm", "TaskForm", "AdEarningForm", "LoadingForm",
             "NewGiftForm", "AchievementForm", "BossForm", "PauseForm", "BossShowForm", "CollectionForm"]
    for k, f in enumerate(forms, start=1):
        group = "Main" if f == "GameForm" else "Tip" if f == "TipMessageForm" else "Dialog"
        t.add(k, texts.FORM_REMARKS[f], f, group, False)
    T["UIForm"] = t

    # Parts (customer looks)
    t = Table("Parts", "Customer look parts (sprites in the atlas Customer)",
              ["Id", "PartCategory", "Sex", "SceneId", "Image", "ChangedImage"])
    pid = 1
    def part(cat, sex, scene, image, changed=""):
        nonlocal pid
        t.add(pid, cat, sex, scene, image, changed); pid += 1
    for k in range(1, 4):
        part(1, 1, 1, "C_Hair_M%d" % k)
        part(1, 2, 1, "C_Hair_F%d,C_Hair_F%d_Back" % (k, k))
    part(1, 1, 3, "C_Hair_M4"); part(1, 2, 5, "C_Hair_F4,C_Hair_F4_Back")
    for k in range(1, 4):
        part(2, 0, 1, "C_Face_%d" % k)
    for k in range(1, 3):
        part(3, 1, 1, "C_Brow_M%d" % k); part(3, 2, 1, "C_Brow_F%d" % k)
    for k in range(1, 4):
        part(4, 0, 1, "C_Eye_%d" % k, "C_Eye_%d_Happy" % k)
    for k in range(1, 3):
        part(5, 1, 1, "C_Mouth_M%d" % k, "C_Mouth_M%d_Happy" % k)
        part(5, 2, 1, "C_Mouth_F%d" % k, "C_Mouth_F%d_Happy" % k)
    for k in range(1, 3):
        part(6, 0, 1, "C_Body_Short_%d" % k); part(7, 0, 1, "C_Body_Tall_%d" % k)
    for k in range(1, 5):
        part(8, 0, 1 if k <= 2 else 2 * k - 2, "C_Clothes_%d" % k)
    for k in range(1, 4):
        part(9, 0, 1 if k <= 2 else 4, "C_Trousers_%d" % k)
    part(100, 0, 1, "C_Necklace_1"); part(100, 2, 2, "C_Necklace_2")
    part(101, 0, 2, "C_Hat_1"); part(101, 1, 4, "C_Hat_2"); part(101, 2, 6, "C_Hat_3")
    part(102, 0, 1, "C_Glasses_1"); part(102, 0, 3, "C_Glasses_2")
    T["Parts"] = t

    # Earning
    t = Table("Earning", "Earning boosts bought with diamonds", ["Id", "Multiple", "Time", "DiamondCost", "Icon"])
    for k, (mul, mins, cost) in enumerate([(2, 30, 30), (2, 120, 100), (5, 30, 90), (5, 120, 300)], start=1):
        t.add(k, mul, mins, cost, "U_Earning_%d" % k)
    T["Earning"] = t

    # Diamond (packs of the diamond products; loaded, not read)
    t = Table("Diamond", "Diamond packs", ["Id", "Icon", "Base", "Free", "Flag", "FreeLabel", "Times"])
    for k, (base, free) in enumerate([(100, 0), (550, 50), (1200, 200), (2600, 600)], start=1):
        t.add(k, "U_Diamond_Pack_%d" % k, base, free, 1 if free else 0, "+%d" % free if free else "", 0)
    T["Diamond"] = t

    # VipLevel and SuperBurgerLevel
    t = Table("VipLevel", "VIP customer ladder", ["Id", "Quantity", "Cost", "Icon"])
    for l in range(1, 11):
        t.add(l, VIP_BURGERS + l - 1, 0 if l == 1 else 20 * l * l, "U_Vip_Level_%d" % l)
    T["VipLevel"] = t
    t = Table("SuperBurgerLevel", "Super burger ladder", ["Id", "Quantity", "Cost", "Icon"])
    for l in range(1, 11):
        t.add(l, 3 + l - 1, 0 if l == 1 else 20 * l * l, "U_SuperBurger_Level_%d" % l)
    T["SuperBurgerLevel"] = t

    # IAP
    t = Table("IAP", "Store products", ["Id", "ProductId", "Price"])
    for k, (pid_, price) in enumerate([
            ("plenko.vask.freshgift.1", 2.99), ("plenko.vask.freshgift.2", 0.99),
            ("plenko.vask.freshgift.3", 3.99), ("plenko.vask.diamond.1", 0.99),
            ("plenko.vask.diamond.2", 4.99), ("plenko.vask.diamond.3", 9.99),
            ("plenko.vask.diamond.4", 19.99), ("plenko.vask.manager.1", 4.99),
            ("plenko.vask.manager.2", 4.99)], start=1):
        t.add(k, pid_, price)
    T["IAP"] = t

    # Sound, Music
    t = Table("Sound", "Sound effects", ["Id", "Remark", "AssetName", "Priority", "Loop", "Volume",
              "SpatialBlend", "MaxDistance"], remark=True)
    for k, (name, prio, vol) in enumerate([
            ("GotDiamond", 10, 1.0), ("GotCoin", 0, 0.6), ("MakingTimeChanged", 10, 1.0),
            ("MaterialUnlock", 10, 1.0), ("ButtonTap", 20, 0.8), ("FormOpen", 10, 0.8),
            ("SceneUnlcok", 20, 1.0), ("LevelUp", 20, 1.0), ("PSCUpgrade", 10, 1.0),
            ("WorkStationUnlock", 20, 1.0), ("TaskCoin", 10, 0.8)], start=1):
        t.add(k, texts.SOUND_REMARKS[name], name, prio, False, vol, 0.0, 100.0)
    T["Sound"] = t
    t = Table("Music", "Background music", ["Id", "Remark", "AssetName"], remark=True)
    t.add(1, "restaurant theme, loops", "MainTheme")
    T["Music"] = t

    # Task
    T["Task"] = build_tasks(E)
    # Acheive
    T["Acheive"] = build_achievements()

    # Map, Treasure
    t = Table("Map", "Markers on the scene cards", ["Id", "SceneId", "Type", "Icon", "RefId"])
    mid = 1
    for s in range(1, SCENES + 1):
        t.add(mid, s, 1, "Map_SuperBurger_%d" % s, s); mid += 1
        for k in range(9):
            if VIP_SHOW_FLAG[k] == s:
                t.add(mid, s, 2, "Map_Vip_%d" % (k + 1), 2 + k); mid += 1
        final = [c for c in challenges() if c["scene"] == s and c["final"]][0]
        t.add(mid, s, 3, "Map_Boss_%d" % s, final["id"]); mid += 1
    T["Map"] = t
    t = Table("Treasure", "Treasure boxes (7, 15 and 23 stars)", ["Id", "SceneId", "TreasureType",
              "RewardType", "RewardValue"])
    for s in range(1, SCENES + 1):
        for typ, value in enumerate([20, 50, 150], start=1):
            t.add(s * 10 + typ, s, typ, 2, value + 10 * (s - 1) * typ)
    T["Treasure"] = t

    # Challenge, ChallengeTask, ChallengeItem
    t = Table("Challenge", "Boss challenges, beaten in id order within a scene",
              ["Id", "PrefabId", "UIPrefab", "SceneId", "FinalBoss", "Target", "SubRoleCount",
               "SubTargetDuration", "Rewards", "ChallengeTime", "BossName", "EatAnimation",
               "WinAnimation", "LoseAnimation", "ResetAnimation"])
    ct = Table("ChallengeTask", "Demands of the customers sent in during a challenge",
               ["Id", "BossId", "Type", "SpecialValue", "Target", "Weight"])
    tid = 1
    for c in challenges():
        s, k = c["scene"], c["index"]
        # design income of the scene's burgers without boosts, at the level the boss is met
        lvl = SCENE_LEVEL[s - 1] + 4 + 6 * k
        target = sig(E(lvl) / 2.0 * BOSS_TIME[k] * BOSS_SHARE[k])
        item = k % 4 + 1
        rewards = "1,%d;2,%d;3,%d" % (sig(E(lvl) * 300), BOSS_DIAMONDS[k], item)
        if c["final"]:
            rewards += ";3,%d" % ((item % 4) + 1)
        subs = 0 if k == 0 else 1 + k
        t.add(c["id"], ENTITY_BOSS_BASE + c["id"], c["ui"], s, c["final"], target, subs,
              "4,8" if subs else "", rewards, BOSS_TIME[k],
              BOSS_NAMES[s - 1] if c["final"] else "",
              "Boss_Eat" if c["final"] else "", "Boss_Win" if c["final"] else "",
              "Boss_Lose" if c["final"] else "", "Boss_Reset" if c["final"] else "")
        if subs:
            for i in range(3):                       # the first three stations are open by then
                ct.add(tid, c["id"], 1, burger_id(s, i), 2 + k, 10); tid += 1
            ct.add(tid, c["id"], 3, burger_id(s, 0), 1 + k // 2, 5); tid += 1
            for stars in (2, 3):
                ct.add(tid, c["id"], 2, stars, 1 + k, 5); tid += 1
    T["Challenge"], T["ChallengeTask"] = t, ct
    t = Table("ChallengeItem", "Challenge tools", ["Id", "Type", "Effect", "Cost", "CDTime", "Name", "Desc", "Icon"])
    for k, (effect, cd, icon) in enumerate([(10, 20, "U_Tool_QuickMaking"), (10, 30, "U_Tool_GoldenBurger"),
                                            (6, 30, "U_Tool_VipBurger"), (10, 20, "U_Tool_FastConveyor")], start=1):
        t.add(k, k, effect, 10 * k, cd, "Tool_Name_%d" % k, "Tool_Desc_%d" % k, icon)
    T["ChallengeItem"] = t

    # UISound (row class exists; the table is never loaded)
    t = Table("UISound", "Interface sounds (not loaded by the game)", ["Id", "Remark", "AssetName",
              "Priority", "Volume"], remark=True)
    t.add(1, "button tap", "UIButtonTap", 20, 0.8)
    T["UISound"] = t
    return T


def challenges():
    out = []
    for s in range(1, SCENES + 1):
        for k in range(BOSSES_PER_SCENE):
            cid = (s - 1) * BOSSES_PER_SCENE + k + 1
            final = k == BOSSES_PER_SCENE - 1
            name = "Boss%d_Big" % s if final else "Boss%d_Small%d" % (s, k + 1)
            out.append({"id": cid, "scene": s, "index": k, "final": final, "prefab": name,
                        "ui": "UI" + name})
    return out


def build_tasks(E):
    t = Table("Task", "Task chains: 1 player level, 2 upgrade lines, 3 burger levels, 4 special",
              ["Id", "TaskType", "ConditionType", "ConditionValue", "TaskTagType", "TaskTagValue",
               "TaskDesc", "TaskIcon", "RewardType", "RewardAmount", "SceneIcon"])
    # 1: player levels
    targets = list(range(1, 11)) + list(range(12, 31, 2)) + list(range(35, MAX_PLAYER_LEVEL + 1, 5))
    for k, l in enumerate(targets):
        diamonds = l % 25 == 0
        t.add(1000 + k + 1, 1, 0, 0, 0, l, "Task_Desc_PlayerLevel", "T_Icon_Level",
              2 if diamonds else 1, 30 if diamonds else sig(E(l) * 120), "")
    # 2: upgrade lines, scene by scene
    n = 0
    for s in range(1, SCENES + 1):
        cond = max(1, SCENE_LEVEL[s - 1])
        steps = [(1, 5), (3, 5), (2, 5), (1, 10), (3, 10), (2, 10), (1, 20), (3, 20), (2, 20),
                 (1, 30), (3, 30), (2, 30), (1, 40)]
        icons = {1: "T_Icon_Price", 2: "T_Icon_Speed", 3: "T_Icon_Customer"}
        descs = {1: "Task_Desc_PriceLevel", 2: "Task_Desc_SpeedLevel", 3: "Task_Desc_CustomerLevel"}
        for f, lv in steps:
            n += 1
            t.add(2000 + n, 2, 2, cond, s * 10 + f, lv, descs[f], icons[f], 1,
                  sig(E(cond + lv // 3) * 150), "T_Scene_%d" % s)
    # 3: burger levels (targets are star levels, which have a burger picture)
    n = 0
    for s in range(1, SCENES + 1):
        for lv_index in range(1, 5):
            for i in range(6):
                lvls = star_levels(s, i)
                if lv_index >= len(lvls):
                    continue
                n += 1
                target = lvls[lv_index]
                reach = station_level(s, i) + target // 8
                t.add(3000 + n, 3, 2, station_level(s, i), burger_id(s, i), target, "Task_Desc_BurgerLevel",
                      "T_Icon_Burger", 2 if target == BURGER_MAX_LEVEL else 1,
                      20 if target == BURGER_MAX_LEVEL else sig(E(reach) * 120), "")
    # 4: special (VIPs shown, super burgers shown); counters restart at each claim
    n = 0
    for k, goal in enumerate([1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 8, 8, 10, 10]):
        n += 1
        vip = k % 2 == 0
        t.add(4000 + n, 4, 2, 4 + 8 * k, 1 if vip else 2, goal,
              "Task_Desc_Vip" if vip else "Task_Desc_SuperBurger",
              "T_Icon_Vip" if vip else "T_Icon_SuperBurger", 2, 10 + 5 * k, "")
    return t


# Achievements: (row id, counter kind, targets, reward type, rewards, enabled)
def build_achievements():
    t = Table("Acheive", "Achievements: tab digit and two-digit index",
              ["Id", "AchievementType", "AchievementSubType", "TrophyTypes", "TrophyIcons",
               "AchievementDes", "AchievementIcon", "AchievementCompleteIcon", "AchievementTargets",
               "AchievementTargetType", "AchievementRewardType", "AchievementRewardCounts", "isEnable"])
    D = 2
    rows = []
    def ladder(rid, targets, rewards, enabled=True, ttype=1, rtype=D):
        rows.append((rid, targets, rewards, enabled, ttype, rtype))
    ladder(101, [100, 1000, 10000, 100000, 1000000], [5, 10, 20, 40, 80])
    ladder(102, [10, 100, 1000, 10000, 100000], [5, 10, 20, 40, 80])
    ladder(103, [1, 6, 12, 24, 48], [10, 20, 30, 50, 100])
    for k in range(8):
        ladder(104 + k, [10, 50, 200, 1000], [5, 10, 20, 40])
    ladder(201, [10 ** 4, 10 ** 8, 10 ** 12, 10 ** 16, 10 ** 20, 10 ** 24], [5, 10, 20, 40, 80, 160])
    ladder(202, [100, 1000, 5000, 20000], [10, 20, 40, 80])
    ladder(203, [30, 120, 600, 2400], [10, 20, 40, 80])
    ladder(204, [30, 120, 600, 2400], [10, 20, 40, 80])
    ladder(205, [1, 5, 20, 50], [5, 10, 20, 40])
    ladder(206, [2, 7, 15, 30, 60, 100], [5, 10, 20, 30, 50, 100])
    ladder(207, [1], [10], enabled=False)               # never counted by the game
    ladder(208, [1], [50], ttype=2)
    ladder(301, [10, 100, 1000, 10000], [5, 10, 20, 40])
    ladder(302, [14], [50], ttype=2)
    ladder(303, [2, 4, 6, 8], [20, 40, 60, 100])
    ladder(304, [6, 12, 24, 36, 48, 56], [5, 10, 20, 30, 40, 60])
    for s in range(8):
        ladder(305 + s, [1], [50 + 10 * s], ttype=2)
    for k in range(9):
        ladder(313 + k, [1, 10, 50, 200], [5, 10, 20, 40])
    ladder(322, [5], [20], ttype=2)
    ladder(323, [1], [500], enabled=False, ttype=2)     # counted after everything enabled is claimed
    for rid, targets, rewards, enabled, ttype, rtype in rows:
        tab, idx = rid // 100, rid % 100
        t.add(rid, tab, idx, [k + 1 for k in range(len(targets))],
              ["A_Trophy_%d" % (k + 1) for k in range(len(targets))],
              "Achieve_Desc_%d" % rid, "A_Icon_%d" % rid, "A_Icon_%d_Done" % rid,
              targets, ttype, rtype, rewards, 1 if enabled else 0)
    return t


# ---------------------------------------------------------------------------
# 6. Self-check: the rules the game code relies on
# ---------------------------------------------------------------------------

TABLE_ORDER = ["Scene", "Entity", "Materail", "Burger", "Customer", "Param", "PlayerLevel",
               "CustomerUpgrade", "PriceUpgrade", "SpeedUpgrade", "UIForm", "BurgerPrefab", "Parts",
               "Earning", "Coin", "Diamond", "VipLevel", "SuperBurgerLevel", "IAP", "Sound", "Music",
               "Task", "Acheive", "Map", "Treasure", "Challenge", "ChallengeTask", "ChallengeItem"]
PARAM_NAMES = ["Advertisement_Burger", "Advertisement_Interstitial", "Advertisement_LevelUp",
               "Advertisement_Multiple_Add", "Advertisement_Multiple_Max", "Advertisement_Offline",
               "Advertisement_Time_Disppear", "Advertisement_Time_Interval", "Advertisement_Type",
               "Advertisement_level", "Challenge_ColdTime", "Challenge_CustomeShow", "Conveyer_Spacing",
               "Conveyer_Speed", "Customer_Movement", "Defalut_Customer_Frequency", "Defalut_Customer_Number",
               "Defalut_Price_GoldenRatio", "Defalut_Price_Multiple", "Defalut_Resource",
               "Defalut_Speed_Conveyer", "Defalut_Speed_Spacing", "GoldenBurger", "Offline_Reward",
               "Operation_SpeedUp", "Shop_BuyCoins_Less", "Shop_BuyCoins_More", "Shop_FreeDiamonds_ColdTime",
               "Shop_FreeDiamonds_Quantity", "Shop_FreeDiamonds_TimePerDay", "Shop_Manager_Lobby_Multiple",
               "Shop_Manager_Night_Multiple", "Touch_SpeedUp"]
TOP_IDS = set(TOPS) | set(SUPER_TOPS)


def rows(T, name):
    return {r[0]: r for r in T[name].rows}


def check(T):
    for name in TABLE_ORDER + ["UISound"]:
        ids = [r[0] for r in T[name].rows]
        assert len(ids) == len(set(ids)), "duplicate id in " + name
        for r in T[name].rows:
            for cell in r:
                assert "\t" not in fmt(cell) and "\n" not in fmt(cell), (name, r)
    ent, mat, bur, cus = rows(T, "Entity"), rows(T, "Materail"), rows(T, "Burger"), rows(T, "Customer")
    scn = rows(T, "Scene")

    # scenes
    assert sorted(scn) == list(range(1, SCENES + 1)) and T["Scene"].rows[0][0] == 1
    for s, r in scn.items():
        assert r[5] in ent, "scene background entity"
        assert r[7] <= r[1]
        if s > 1:
            assert len(r[8].split(",")) == r[1] - r[7]
    # materials
    for m, r in mat.items():
        assert m in ent, "material %d has no entity row" % m
        assert (r[1] == 0) == (m in TOP_IDS or m == BOTTOM), m
    # burgers
    for s in range(1, SCENES + 1):
        station = sorted(b for b, r in bur.items() if r[2] == s and r[10] == 0)
        supers = [b for b, r in bur.items() if r[2] == s and r[10] == 1]
        assert len(station) == 6 and station == list(range(station[0], station[0] + 6)), s
        assert supers and all(1 <= b <= 8 and b - 1 not in station and b + 1 not in station for b in supers)
        levels = [bur[b][1] for b in station]
        assert levels == sorted(levels)
        total_stars = 0
        for b in station + supers:
            r = bur[b]
            ids, maxl, rel, mt, up, price = r[4], r[5], r[6], r[7], r[8], r[9]
            assert ids[0] == BOTTOM and ids[-1] in TOP_IDS and not any(x in TOP_IDS for x in ids[:-1])
            assert all(x in mat for x in ids)
            inner = [mat[x] for x in ids if mat[x][1] != 0]
            assert 1 <= len(inner) <= 5
            assert len(price) == maxl and len(up) >= max(1, maxl - 1) and len(mt) >= len(rel)
            assert rel == sorted(rel) and all(x > 0 for x in mt)
            if r[10] == 0:
                total_stars += len(inner)
                lv = [m[4] for m in inner]
                assert lv == sorted(lv) and lv[0] <= 1 and lv[-1] == maxl, b   # dialog reads the next star
                assert all(price[k] < price[k + 1] for k in range(maxl - 1)), b
                assert all(up[k] < up[k + 1] for k in range(maxl - 2)), b
            else:
                assert all(m[4] <= 1 for m in inner)
        assert total_stars == 23, s
    # burger pictures
    for r in T["BurgerPrefab"].rows:
        assert r[1] in bur and 1 <= r[2] <= bur[r[1]][5]
    for b, r in bur.items():
        if r[10] == 0:
            assert any(p[1] == b and p[2] == 1 for p in T["BurgerPrefab"].rows)
    # customers
    assert not T["Customer"].rows[0][1]
    vips = [r for r in T["Customer"].rows if r[1]]
    assert vips[0][3] != 0 and len({r[6] for r in vips}) == len(vips)
    assert len({r[10] for r in vips}) <= 9 and all(1 <= r[10] <= 9 for r in vips)
    for r in vips:
        assert r[6] in ent and r[5] > 1
    for s in range(1, SCENES + 1):
        assert any(r[9] <= s for r in vips)
    for e in (ENTITY_FLAG, ENTITY_PLATE, ENTITY_SHORT, ENTITY_TALL):
        assert e in ent
    # params
    par = T["Param"].rows
    names = [r[1] for r in par]
    assert set(PARAM_NAMES) <= set(names) and len(names) == len(set(names))
    assert rows(T, "Param")[25][1] not in PARAM_NAMES and rows(T, "Param")[26][1] not in PARAM_NAMES
    int(rows(T, "Param")[25][2]); int(rows(T, "Param")[26][2])
    pv = {r[1]: r[2] for r in par}
    assert len(pv["Shop_BuyCoins_Less"].split(",")) >= 3 and len(pv["Shop_BuyCoins_More"].split(",")) >= 3
    int(pv["Defalut_Speed_Spacing"]); assert len(pv["Defalut_Resource"].split(",")) == 2
    # levels, coins
    pl = rows(T, "PlayerLevel")
    assert sorted(pl) == list(range(0, MAX_PLAYER_LEVEL + 1))
    assert all(pl[l][1] > 0 for l in range(1, MAX_PLAYER_LEVEL + 1))
    assert sorted(rows(T, "Coin")) == list(range(0, MAX_PLAYER_LEVEL + 1))
    # upgrade lines
    for name, maxl in (("PriceUpgrade", PRICE_LINE_MAX), ("SpeedUpgrade", SPEED_LINE_MAX),
                       ("CustomerUpgrade", CUSTOMER_LINE_MAX)):
        for s in range(1, SCENES + 1):
            rs = [r for r in T[name].rows if r[1] == s and r[2] >= 1]
            assert [r[2] for r in rs] == list(range(1, maxl + 1))
            assert [r[6] >= 1 for r in rs] == [False] * (maxl - 1) + [True]
            for r in rs:
                if name == "CustomerUpgrade":
                    assert 1 <= r[5] <= 6
                if name == "PriceUpgrade":
                    assert 0 <= r[5] <= 1
    # forms, sounds, music
    assert sorted(rows(T, "UIForm")) == list(range(1, 19))
    assert sorted(rows(T, "Sound")) == list(range(1, 12)) and 1 in rows(T, "Music")
    # parts
    pr = T["Parts"].rows
    for cat in (1, 2, 3, 4, 5, 6, 7, 8, 9, 100, 102):
        for sex in (1, 2):
            assert any(r[1] == cat and r[2] in (0, sex) and r[3] <= 1 for r in pr), (cat, sex)
    # shop
    assert {r[1] for r in T["IAP"].rows} >= {"plenko.vask.freshgift.1", "plenko.vask.freshgift.2"}
    for name in ("VipLevel", "SuperBurgerLevel"):
        ids = [r[0] for r in T[name].rows]
        assert ids == list(range(1, len(ids) + 1))
    assert {r[1] for r in T["Earning"].rows} >= {2, 5}
    # tasks
    tk = T["Task"].rows
    for typ in (1, 2, 3, 4):
        assert any(r[1] == typ for r in tk)
    for r in tk:
        if r[1] == 2:
            assert r[4] // 10 in scn and r[4] % 10 in (1, 2, 3)
            line = {1: PRICE_LINE_MAX, 2: SPEED_LINE_MAX, 3: CUSTOMER_LINE_MAX}[r[4] % 10]
            assert r[5] <= line
        if r[1] == 3:
            assert r[4] in bur and r[5] <= bur[r[4]][5]
            assert any(p[1] == r[4] and p[2] == r[5] for p in T["BurgerPrefab"].rows)
        if r[1] == 1:
            assert r[5] <= MAX_PLAYER_LEVEL
    # achievements
    ac = rows(T, "Acheive")
    expect = list(range(101, 112)) + list(range(201, 209)) + list(range(301, 324))
    assert sorted(ac) == expect and len(ac) == 42
    for rid, r in ac.items():
        assert r[1] == rid // 100 and r[2] == rid % 100
        assert len(r[8]) == len(r[11]) == len(r[4]) >= 1
        if rid not in (208, 302, 322, 323) and not 305 <= rid <= 312:
            assert r[9] == 1, rid
    # map, treasure
    for r in T["Map"].rows:
        assert r[1] in scn
        ref = {1: bur, 2: cus}.get(r[2], {c["id"]: c for c in challenges()})
        assert r[4] in ref
    for s in range(1, SCENES + 1):
        assert sorted(r[2] for r in T["Treasure"].rows if r[1] == s) == [1, 2, 3]
        assert all(r[3] == 2 for r in T["Treasure"].rows if r[1] == s)
    # challenges
    ch = T["Challenge"].rows
    items = rows(T, "ChallengeItem")
    assert sorted(r[1] for r in items.values())[:4] == [1, 2, 3, 4]
    for s in range(1, SCENES + 1):
        cs = [r for r in ch if r[3] == s]
        ids = [r[0] for r in cs]
        assert ids == list(range(ids[0], ids[0] + len(ids))) and len(cs) <= 6
        assert [r[4] for r in cs] == [False] * (len(cs) - 1) + [True]
        for r in cs:
            assert r[1] in ent
            if r[6] > 0:
                a, b = (int(x) for x in r[7].split(","))
                assert a <= b
            for entry in r[8].split(";"):
                typ, amount = entry.split(",")
                assert typ in ("1", "2", "3") and int(amount) >= 0
                if typ == "3":
                    assert int(amount) in items
            tasks = [x for x in T["ChallengeTask"].rows if x[1] == r[0]]
            if r[6] > 0:
                assert tasks
            for x in tasks:
                assert x[2] in (1, 2, 3)
                assert (x[3] in bur) if x[2] in (1, 3) else (2 <= x[3] <= 5)
    a, b = (int(x) for x in pv["Challenge_CustomeShow"].split(","))
    assert a <= b


def simulate(T, targets, report):
    reward = {r[0]: r[2] for r in T["PlayerLevel"].rows}
    p = Player()
    p.run(targets, lambda l: reward[l])
    minutes = [sec / 60 for _, sec, _, _ in p.log]
    if report:
        print("level  minutes  income/s   scene")
        for lvl, sec, inc, s in p.log:
            if lvl <= 10 or lvl % 10 == 0:
                print("%5d %8.1f %10.3g %5d" % (lvl, sec / 60, inc, s))
        print("total: %.1f hours of play to level %d" % (p.time / 3600, MAX_PLAYER_LEVEL))
    assert p.scene == SCENES, "the simulated player never reached the last scene"
    for (lvl, sec, _, _), m in zip(p.log, minutes):
        # a level right after a move to a new scene may take longer: the new
        # restaurant starts small and is built up again
        slack = 6 if any(0 < lvl - u <= 2 for u in SCENE_LEVEL) else 3
        assert m <= slack * level_minutes(lvl) + 5, "level %d takes %.1f minutes" % (lvl, m)
    return p


# ---------------------------------------------------------------------------
# 7. Writers
# ---------------------------------------------------------------------------

def write(path, text):
    path = os.path.join(ASSETS, path)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write(text)


def main():
    report = "--report" in sys.argv
    income, targets = build_economy()
    T = build_tables(income, targets)
    check(T)
    simulate(T, targets, report)
    dictionaries = texts.dictionaries(T, challenges())
    texts.check(dictionaries)
    for name, table in T.items():
        write("DataTables/%s.txt" % name, table.text())
    write("Configs/DefaultConfig.txt", "# Game configuration: name<TAB>value\n"
          "# Scene id the preload phase hands to the scene change (0 would open the menu).\n"
          "Scene.Main\t1\n")
    write("Configs/BuildInfo.txt", '{"GameVersion":"1.0.0","InternalGameVersion":1,"CheckVersionUrl":""}\n')
    for lang, xml in texts.to_xml(dictionaries).items():
        write("Localization/%s/Dictionaries/Default.xml" % lang, xml)
    print("wrote %d tables, DefaultConfig, BuildInfo and %d dictionaries under %s"
          % (len(T), len(dictionaries), ASSETS))


if __name__ == "__main__":
    main()
