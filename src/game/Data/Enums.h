#pragma once
/// The game's shared vocabulary. Numbers travel in network records and saves, and the names of
/// Item (item list keys) and QuestType (quest keys) are saved too, so neither numbers nor names
/// may change, odd spellings included.

#include <boost/describe/enum.hpp>

namespace Gearvolt {

// Robot parts and loadout. None is the last value of each part kind.
enum class WeaponType { Minigun, Cannon, Baseball, MultipleMissiles, Boxer, Lightning, None };
BOOST_DESCRIBE_ENUM(WeaponType, Minigun, Cannon, Baseball, MultipleMissiles, Boxer, Lightning, None)
enum class UpperBodyType { Cyclops, BoxHead, Chicken, CyberCat, None };
BOOST_DESCRIBE_ENUM(UpperBodyType, Cyclops, BoxHead, Chicken, CyberCat, None)
enum class LowerBodyType { Armored, BigFoot, Mars, Triangle, Matrix, Tachi, None };
BOOST_DESCRIBE_ENUM(LowerBodyType, Armored, BigFoot, Mars, Triangle, Matrix, Tachi, None)
enum class EquipmentType { Healer, Dash, Shield, PowerUp, Mine, None };
BOOST_DESCRIBE_ENUM(EquipmentType, Healer, Dash, Shield, PowerUp, Mine, None)
enum class Paint {
  BeyazGri,
  BeyazYesil,
  KirmiziTurkuaz,
  KoyuGriMor,
  MaviMor,
  PembeMor,
  TurkuazMor,
  TuruncuMavi,
  TuruncuSari,
  YesilKirmizi,
  None
};
BOOST_DESCRIBE_ENUM(Paint, BeyazGri, BeyazYesil, KirmiziTurkuaz, KoyuGriMor, MaviMor, PembeMor, TurkuazMor, TuruncuMavi,
                    TuruncuSari, YesilKirmizi, None)
enum class Item_Type { Head, LowerBody, Weapon, Equipment, Paint };
BOOST_DESCRIBE_ENUM(Item_Type, Head, LowerBody, Weapon, Equipment, Paint)
/// Declared; nothing uses it.
enum class HangarItemType { Weapon, Head, LowerBody, Equipment };
BOOST_DESCRIBE_ENUM(HangarItemType, Weapon, Head, LowerBody, Equipment)
enum class Stats {
  Damage,
  Health,
  Armor,
  AttackSpeed,
  MoveSpeed,
  Money,
  UltiHit,
  Critical,
  Dodge,
  DamageIncrease,
  UltiIncrease,
  UltiCooldown,
  ShieldCooldown
};
BOOST_DESCRIBE_ENUM(Stats, Damage, Health, Armor, AttackSpeed, MoveSpeed, Money, UltiHit, Critical, Dodge,
                    DamageIncrease, UltiIncrease, UltiCooldown, ShieldCooldown)
enum class UIDirection { Right, Left };
BOOST_DESCRIBE_ENUM(UIDirection, Right, Left)

/// Everything the hangar lists. Its order is not that of the part kinds: convert through
/// ItemConversion, never by arithmetic.
enum class Item {
  Head_Cyclops,
  Head_BoxHead,
  Head_Chicken,
  Head_CyberCat,
  Weapon_Cannon,
  Weapon_Minigun,
  Weapon_Rocket,
  Weapon_Tesla,
  Weapon_Boxer,
  Weapon_Baseball,
  LowerBody_Armored,
  LowerBody_BigFoot,
  LowerBody_Mars,
  LowerBody_Matrix,
  LowerBody_Triangle,
  LowerBody_Tachi,
  Equipment_Mine,
  Equipment_PowerUp,
  Equipment_Dash,
  Equipment_Shield,
  Equipment_Healer,
  Paint_BeyazGri,
  Paint_BeyazYesil,
  Paint_KirmiziTurkuaz,
  Paint_KoyuGriMor,
  Paint_MaviMor,
  Paint_PembeMor,
  Paint_TurkuazMor,
  Paint_TuruncuMavi,
  Paint_TuruncuSari,
  Paint_YesilKirmizi,
  None
};
BOOST_DESCRIBE_ENUM(Item, Head_Cyclops, Head_BoxHead, Head_Chicken, Head_CyberCat, Weapon_Cannon, Weapon_Minigun,
                    Weapon_Rocket, Weapon_Tesla, Weapon_Boxer, Weapon_Baseball, LowerBody_Armored, LowerBody_BigFoot,
                    LowerBody_Mars, LowerBody_Matrix, LowerBody_Triangle, LowerBody_Tachi, Equipment_Mine,
                    Equipment_PowerUp, Equipment_Dash, Equipment_Shield, Equipment_Healer, Paint_BeyazGri,
                    Paint_BeyazYesil, Paint_KirmiziTurkuaz, Paint_KoyuGriMor, Paint_MaviMor, Paint_PembeMor,
                    Paint_TurkuazMor, Paint_TuruncuMavi, Paint_TuruncuSari, Paint_YesilKirmizi, None)

// Match and network.
enum class GameMode { FFA, TeamDeathmatch, Duello };
BOOST_DESCRIBE_ENUM(GameMode, FFA, TeamDeathmatch, Duello)
/// The map of each mode, in the order of GameMode.
enum class Map { Depo, Island, Sumo };
BOOST_DESCRIBE_ENUM(Map, Depo, Island, Sumo)
/// Thirteen teams; no letter J.
enum class Teams { TeamA, TeamB, TeamC, TeamD, TeamE, TeamF, TeamG, TeamH, TeamI, TeamK, TeamL, TeamM, TeamN };
BOOST_DESCRIBE_ENUM(Teams, TeamA, TeamB, TeamC, TeamD, TeamE, TeamF, TeamG, TeamH, TeamI, TeamK, TeamL, TeamM, TeamN)
/// Declared; nothing uses it.
enum class GameState { Started, Ended };
BOOST_DESCRIBE_ENUM(GameState, Started, Ended)
/// How a robot stands to the local player, for the kill feed.
enum class KillRelationShip { LocalPlayer, Teammate, Enemy };
BOOST_DESCRIBE_ENUM(KillRelationShip, LocalPlayer, Teammate, Enemy)
enum class MatchmakingQueue { FFA, TeamDeathmatch, Duello };
BOOST_DESCRIBE_ENUM(MatchmakingQueue, FFA, TeamDeathmatch, Duello)
/// Declared; not sent.
enum class MatchmakingPool { Europe, NorthAmerica, SouthAmerica, Asia };
BOOST_DESCRIBE_ENUM(MatchmakingPool, Europe, NorthAmerica, SouthAmerica, Asia)
enum class MatchmakingPlatform { Mobile, Windows, Playstation, Xbox };
BOOST_DESCRIBE_ENUM(MatchmakingPlatform, Mobile, Windows, Playstation, Xbox)
/// The role the start-up object gives this peer.
enum class ConnectionType { LANClient, LANServer, LANHost, HostlineClient };
BOOST_DESCRIBE_ENUM(ConnectionType, LANClient, LANServer, LANHost, HostlineClient)
/// Declared; no component holds one.
enum class NetworkType { LANServer, LANClient, MatchmakingServer, MatchmakingClient };
BOOST_DESCRIBE_ENUM(NetworkType, LANServer, LANClient, MatchmakingServer, MatchmakingClient)

// Combat and abilities.
enum class PowerUpType { None, Burn, Frost, MoveSpeed, Poison, Ghost };
BOOST_DESCRIBE_ENUM(PowerUpType, None, Burn, Frost, MoveSpeed, Poison, Ghost)
enum class AttackType { Single, Area };
BOOST_DESCRIBE_ENUM(AttackType, Single, Area)
enum class UltiInputType { Button, Joystick };
BOOST_DESCRIBE_ENUM(UltiInputType, Button, Joystick)
enum class TurretState { Idle, Attack };
BOOST_DESCRIBE_ENUM(TurretState, Idle, Attack)
/// The bot brain's states.
enum class States { Idle, Chase, Flee, Roam, Death };
BOOST_DESCRIBE_ENUM(States, Idle, Chase, Flee, Roam, Death)

// Services, settings and menus.
enum class RewardAdType { InMarketDaily, RewardMultiplier, LuckyWheel, Energy, None };
BOOST_DESCRIBE_ENUM(RewardAdType, InMarketDaily, RewardMultiplier, LuckyWheel, Energy, None)
enum class RewardAdState { ReadyToShow, Loading };
BOOST_DESCRIBE_ENUM(RewardAdState, ReadyToShow, Loading)
enum class GraphicQuality { Low, High };
BOOST_DESCRIBE_ENUM(GraphicQuality, Low, High)
/// Where the showroom robot stands.
enum class HangarState { Menu, Hangar };
BOOST_DESCRIBE_ENUM(HangarState, Menu, Hangar)

}  // namespace Gearvolt

namespace DriveKit {

enum class MovementState { Idle, Walk };
BOOST_DESCRIBE_ENUM(MovementState, Idle, Walk)

}  // namespace DriveKit
