/*
 * Numbers the scenes in one enumeration that serves both as a list of names and as stable
 * identifiers. Most values are implicit, so each depends on its position, and two explicit ones
 * further down leave gaps. The values run from 0 to 206, below the 256 set for SmallValues at the
 * end.
 */
#pragma once

#include "platform/system/EnumNames.h"

namespace Halvesk {

/// Every scene of the game. A scene is loaded by its value's name, and rooms carry its number, which must not change.
// clang-format off
enum class MapNames {
    // Add a scene after the last one. A name put in between, or one taken out, moves the implicit
    // numbers up to the next explicit one: inserted after ElvenTown, it would turn HumanCastle
    // from 3 into 4 and BayEnvironmentQuest2 from 48 into 49, while Payload_HV_LS_Segment06b would
    // stay 56.
    MainMenu = 0, OculusQuestLoadingScreen, ElvenTown, HumanCastle, DeathMatchMap, PayloadTest, HumanVillage,
    AncientTemple, WinterMountains, WinterMountains_PC, WinterMountains_Mobile, TheLastStronghold,
    TournamentMenu, TemplateWave, TemplateDeathMatch, TheLastStrongholdEnvironmentMobile,
    TheLastStrongholdEnvironmentPC, Bay, BayEnvironmentMobile, BayEnvironmentPC, WinterDeathMatch,
    WinterDeathMatchEnvironment_PC, WinterDeathMatchEnvironment_Mobile, DwarfMine, DwarfMine_PC,
    DwarfMine_Mobile, DwarfMine_Mobile_Quest2, EscortThePayload_HV_LS,
    EscortThePayload_HV_LS_EnvironmentMobile, EscortThePayload_HV_LS_EnvironmentPC,
    // The variants of a map stand together here, 30 to 32 for ElvenTown, but those of Bay are 18,
    // 19 and 48. A variant's number therefore cannot be computed from that of its map or of
    // another variant.
    ElvenTownEnvironmentMobile, ElvenTownEnvironmentPC, ElvenTownEnvironmentQ2,
    AncientTempleEnvironmentMobile, AncientTempleEnvironmentPC, AncientTempleEnvironmentQ2,
    HumanCastleEnvironmentMobile, HumanCastleEnvironmentPC, HumanCastleEnvironmentQ2,
    DeathMatchMapEnvironmentMobile, DeathMatchMapEnvironmentPC, DeathMatchMapEnvironmentQ2,
    HumanVillageEnvironmentMobile, HumanVillageEnvironmentPC, HumanVillageEnvironmentQ2,
    TheLastStrongholdEnvironmentQuest2, WinterMountains_Quest2, WinterDeathMatchEnvironment_Quest2,
    // Fixed at 56, so 49 to 55 have no name.
    BayEnvironmentQuest2, Payload_HV_LS_Segment06b = 56, Payload_HV_LS_Segment07, Payload_HV_LS_Segment08,
    Payload_HV_LS_Segment09, Payload_HV_LS_Segment10, Payload_HV_LS_Segment11, Payload_HV_LS_Segment12,
    Payload_HV_LS_Segment13, Payload_HV_LS_Segment14, Payload_HV_LS_Segment15, Payload_HV_LS_Segment16,
    // Leaves 68 without a name. Counting resumes at 69 and runs on without a gap to 206.
    Payload_HV_LS_MountainsAndStrongholdBackground, Payload_HV_LS_MountainsTerrain = 69,
    Payload_HV_LS_StrongholdLandmarks, Payload_HV_LS_StrongholdTerrain, DwarfMine_Stage1_PC,
    DwarfMine_Stage2_PC, DwarfMine_Stage3_PC, DwarfMine_Stage4_PC, DwarfMine_Stage5_PC,
    DwarfMine_Stage6_PC, DwarfMine_Stage7_PC, DwarfMine_Stage8_PC, DwarfMine_Stage9_PC,
    DwarfMine_Stage10_PC, DwarfMine_Stage11_PC, DwarfMine_Stage12_PC, DwarfMine_Stage13_PC,
    DwarfMine_Stage14_PC, DwarfMine_Stage15_PC, DwarfMine_Stage16_PC, DwarfMine_Stage17_PC,
    DwarfMine_Stage1_Mobile, DwarfMine_Stage2_Mobile, DwarfMine_Stage3_Mobile, DwarfMine_Stage4_Mobile,
    DwarfMine_Stage5_Mobile, DwarfMine_Stage6_Mobile, DwarfMine_Stage7_Mobile, DwarfMine_Stage8_Mobile,
    // The mobile terrains are spelled Dwarfmine and the PC ones DwarfMine. As the name selects the
    // scene, the spelling is part of the value.
    DwarfMine_Stage9_Mobile, DwarfMine_Stage10_Mobile, DwarfMine_Stage11_Mobile, Dwarfmine_Terrain1_Mobile,
    Dwarfmine_Terrain2_Mobile, Dwarfmine_Terrain3_Mobile, Dwarfmine_Terrain4_Mobile, DwarfMine_Terrain1_PC,
    DwarfMine_Terrain2_PC, DwarfMine_Terrain3_PC, DwarfMine_Terrain4_PC, EscortThePayload_HV_LS_Lights,
    // The Q1 scenes repeat the order of the ones from 56 on, at 109 to 123, and the Q2 scenes
    // follow at 124 to 138. The distance is not constant because of the gap at 68: Segment06b goes
    // from 56 to 109, but MountainsTerrain from 69 to 121.
    Payload_HV_LS_Segment06b_Q1, Payload_HV_LS_Segment07_Q1, Payload_HV_LS_Segment08_Q1,
    Payload_HV_LS_Segment09_Q1, Payload_HV_LS_Segment10_Q1, Payload_HV_LS_Segment11_Q1,
    Payload_HV_LS_Segment12_Q1, Payload_HV_LS_Segment13_Q1, Payload_HV_LS_Segment14_Q1,
    Payload_HV_LS_Segment15_Q1, Payload_HV_LS_Segment16_Q1,
    Payload_HV_LS_MountainsAndStrongholdBackground_Q1, Payload_HV_LS_MountainsTerrain_Q1,
    Payload_HV_LS_StrongholdLandmarks_Q1, Payload_HV_LS_StrongholdTerrain_Q1, Payload_HV_LS_Segment06b_Q2,
    Payload_HV_LS_Segment07_Q2, Payload_HV_LS_Segment08_Q2, Payload_HV_LS_Segment09_Q2,
    Payload_HV_LS_Segment10_Q2, Payload_HV_LS_Segment11_Q2, Payload_HV_LS_Segment12_Q2,
    Payload_HV_LS_Segment13_Q2, Payload_HV_LS_Segment14_Q2, Payload_HV_LS_Segment15_Q2,
    Payload_HV_LS_Segment16_Q2, Payload_HV_LS_MountainsAndStrongholdBackground_Q2,
    Payload_HV_LS_MountainsTerrain_Q2, Payload_HV_LS_StrongholdLandmarks_Q2,
    // Q2, 139, comes before Q1, 140, the reverse of the segments.
    Payload_HV_LS_StrongholdTerrain_Q2, EscortThePayload_HV_LS_Lights_Q2, EscortThePayload_HV_LS_Lights_Q1,
    // The PC terrains go on at 141, apart from 104 to 107, so a test for a range of numbers would
    // not find all of them.
    DwarfMine_Terrain5_PC, DwarfMine_Terrain6_PC, DwarfMine_Stage12_Mobile, DwarfMine_Stage13_Mobile,
    DwarfMine_Stage14_Mobile, DwarfMine_Stage15_Mobile, DwarfMine_Stage16_Mobile, DwarfMine_Stage17_Mobile,
    Dwarfmine_Terrain5_Mobile, Dwarfmine_Terrain6_Mobile, DwarfMine_Stage1_Q2, DwarfMine_Stage2_Q2,
    DwarfMine_Stage3_Q2, DwarfMine_Stage4_Q2, DwarfMine_Stage5_Q2, DwarfMine_Stage6_Q2,
    DwarfMine_Stage7_Q2, DwarfMine_Stage8_Q2, DwarfMine_Stage9_Q2, DwarfMine_Stage10_Q2,
    DwarfMine_Stage11_Q2, DwarfMine_Stage12_Q2, DwarfMine_Stage13_Q2, DwarfMine_Stage14_Q2,
    DwarfMine_Stage15_Q2, DwarfMine_Stage16_Q2, DwarfMine_Stage17_Q2, DwarfMine_Stage8_Mobile_LOD1,
    DwarfMine_Stage9_Mobile_LOD1, DwarfMine_Stage10_Mobile_LOD1, DwarfMine_Stage11_Mobile_LOD1,
    DwarfMine_Stage12_Mobile_LOD1, DwarfMine_Stage13_Mobile_LOD1, DwarfMine_Stage14_Mobile_LOD1,
    DwarfMine_Stage15_Mobile_LOD1, DwarfMine_Stage16_Mobile_LOD1, DwarfMine_Stage17_Mobile_LOD1,
    Dwarfmine_Terrain1_Q2, Dwarfmine_Terrain2_Q2, Dwarfmine_Terrain3_Q2, Dwarfmine_Terrain4_Q2,
    Dwarfmine_Terrain5_Q2, Dwarfmine_Terrain6_Q2, DwarfMine_Stage6_Mobile_LOD1,
    TournamentMenuEnvironment_Mobile, TournamentMenuEnvironment_PC, TournamentMenuEnvironment_Quest2,
    DwarfMineDeathMatch, DwarfMineDeathMatchEnvironment_PC, MainMenu_Mobile, MainMenu_Quest2, MainMenu_PC,
    Town, TownEnvironmentPC, TownEnvironmentMobile, Castle, CastleEnvironmentPC, CastleEnvironmentMobile,
    DarkVillage, DarkVillage_PC, DarkVillage_Mobile, DwarfMineDeathMatchEnvironment_Quest2,
    DwarfMineDeathMatchEnvironment_Quest1, TemplateWaveEnvironmentMobile, TemplateWaveEnvironmentQ2,
    TemplateWaveEnvironmentPC,
};
// clang-format on

template <>
inline constexpr unsigned EnumScan::SmallValues<MapNames> = 256;

} // namespace Halvesk
