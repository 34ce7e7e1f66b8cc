// The entity type ids that the game code uses; the scene objects' "Entity" table rows carry the same ids.
#pragma once

namespace Quillory::Constant::EntityData {

// Conveyor pieces.
inline constexpr int HorizontalBeltTypeId = 1;
inline constexpr int VerticalBeltTypeId = 2;
inline constexpr int GearTypeId = 3;
inline constexpr int HorizontalLeftTypeId = 4;
inline constexpr int HorizontalRightTypeId = 5;
inline constexpr int VerticalTopTypeId = 6;
inline constexpr int VerticalBottomTypeId = 7;
inline constexpr int HorizontalConveyorTypeId = 8;
inline constexpr int VerticalConveyorTypeId = 9;
// 11 has no constant here; the next group starts at 12.
inline constexpr int WayPathTypeId = 10;

// Scene and markers.
inline constexpr int GameBackground_1 = 12;
inline constexpr int FlagId = 13;
inline constexpr int BurgerPointId = 14;
inline constexpr int Burger_Status = 15;
inline constexpr int Crazy_Status = 16;
inline constexpr int CurrentTarget = 17;
inline constexpr int UpgradeCont = 18;

// Customers.
inline constexpr int ShortCustomer = 30;
// The VipCustomer ids run from 31 to 33 without a gap, between ShortCustomer at 30 and
// TallCustomer at 34, so a fourth one could not take the next number.
inline constexpr int VipCustomer1 = 31;
inline constexpr int VipCustomer2 = 32;
inline constexpr int VipCustomer3 = 33;
inline constexpr int TallCustomer = 34;

// Buns and plate.
inline constexpr int HamburgBottom = 100;
inline constexpr int HamburgTop = 101;
inline constexpr int Plate = 102;
// From here the top ids rise by 100, from 201 to 801, continuing from HamburgTop at 101.
inline constexpr int CrackHamburgTop = 201;
inline constexpr int ButterHamburgTop = 301;
inline constexpr int WheatHamburgTop = 401;
inline constexpr int CuiPiHamburgTop = 501;
inline constexpr int PuddingHamburgTop = 601;
inline constexpr int FarmerTop = 701;
inline constexpr int BunTop = 801;

// Fillings.
inline constexpr int Egg = 10101;
inline constexpr int Bacon = 10201;
// Ids that differ only in the last digit form short runs, such as 10201 and 10202 here and 20201
// to 20203 below; a new id has to stay clear of those already taken.
inline constexpr int Sausage = 10202;
inline constexpr int Beef = 10301;
inline constexpr int Ham = 10302;
inline constexpr int Cheese = 20101;
inline constexpr int CheeseA = 20102;
inline constexpr int Lettuce = 20201;
inline constexpr int Cucumber = 20202;
inline constexpr int Mushroom = 20203;
inline constexpr int Tomato = 20301;
inline constexpr int Onion = 20302;

// Super burgers.
inline constexpr int AdvHamburgTop1 = 90001;
// The ids step by 10, not by 1: number n is 90001 + 10 * (n - 1), so AdvHamburgTop3 is 90021 and
// AdvHamburgTop8 is 90071. Adding a plain index to the first id would miss the other constants.
inline constexpr int AdvHamburgTop2 = 90011;
inline constexpr int AdvHamburgTop3 = 90021;
inline constexpr int AdvHamburgTop4 = 90031;
inline constexpr int AdvHamburgTop5 = 90041;
inline constexpr int AdvHamburgTop6 = 90051;
inline constexpr int AdvHamburgTop7 = 90061;
inline constexpr int AdvHamburgTop8 = 90071;

}  // namespace Quillory::Constant::EntityData
