/*
 * Keeps one list of text names and expands it wherever code is needed for each name.
 * HALVESK_CORE_TEXTS takes the name of another macro and applies it to every entry. The struct
 * below uses it to declare the fields, and LanguageChangerCore.cpp uses it again to define them
 * and to copy the translation into them. A name added to the list therefore gets its field, its
 * definition and its copying without further code, but its text must be in the tables. Every line
 * of the list but the last must end in a backslash, and a line comment inside it would swallow the
 * entries that follow.
 */
#pragma once

#include <string>

// The names of the texts, written once for the fields and for the code that fills them.
// clang-format off
#define HALVESK_CORE_TEXTS(TEXT) \
    TEXT(btStart) TEXT(btContinue) TEXT(btBack) TEXT(lbError) TEXT(lbPrivacyPolicy) TEXT(btOpenPrivacy) \
    TEXT(lbOpenedInBrowser) TEXT(btClose) TEXT(txtEarlyAccessText) TEXT(lbPlayAreaWarningTitle) \
    TEXT(lbTouchTrackingTitle) TEXT(lbControls) TEXT(lbGesturesSpells) TEXT(lbSpeakOn) TEXT(lbPullString) \
    TEXT(lbMenu_Pause) TEXT(lbShootAtToTeleport) TEXT(lbLevel) TEXT(lbChooseNick) \
    TEXT(lbToAppearInPublicLeaderboards) TEXT(lbYourNick) TEXT(btGenerate) TEXT(txtNoNameSet) TEXT(lbChangelog) \
    TEXT(lbClose) TEXT(lbNext) TEXT(btSinglePlayer) TEXT(btMultiplayer) TEXT(btSettings) TEXT(lbChooseMode) \
    TEXT(btArcade) TEXT(lbSelectMap) TEXT(lbRegions) TEXT(lbLoadingRegions) TEXT(lbNoInternetMessage) TEXT(lbRegion) \
    TEXT(lbUnitedStates) TEXT(lbEurope) TEXT(lbAsia) TEXT(lbPlayers) TEXT(lbPing) TEXT(btConnect) \
    TEXT(lbConnectingToSever) TEXT(lbLobby) TEXT(btRefresh) TEXT(lbRoomName) TEXT(lbMap) TEXT(lbState) \
    TEXT(btCreate) TEXT(lbNoGamesFound) TEXT(lbRefreshingListOfServers) TEXT(lbCreatingGame) TEXT(lbTournament) \
    TEXT(lbLoadingLeaderboard) TEXT(lbTopPlayers) TEXT(lbBestArchers) TEXT(lbLastTournament) TEXT(lbRank) \
    TEXT(lbPlayerName) TEXT(lbStage) TEXT(lbKills) TEXT(lbDeaths) TEXT(lbStatus) TEXT(btJoin) TEXT(lbDisclaimer) \
    TEXT(txtDisclaimer) TEXT(txtDisclaimerHere) TEXT(txtAgreement) TEXT(txtMustAgree) TEXT(lbYourRivals) \
    TEXT(txtNoResultsYet) TEXT(txtLoadingError) TEXT(lbNextTournamentStartsIn) TEXT(lbWrongRegion) \
    TEXT(lbJoiningEndsIn) TEXT(lbTournamentOngoing) TEXT(lbConnecting) TEXT(lbConnectionError) \
    TEXT(lbNoTournamentPlanned) TEXT(lbPlayersCountDescription) TEXT(lbEnrollmentEndsDescription) \
    TEXT(lbYouAreEnrolledDescription) TEXT(lbYouAreQualifiedDescription) TEXT(lbYouAreNotQualifiedDescription) \
    TEXT(lbPreparationStageBeginsDescription) TEXT(lbTournamentOverDescription) TEXT(lbGamesInProgressDescription) \
    TEXT(lbCoOp) TEXT(lbPvP) TEXT(lbDeathmatch) TEXT(lbMatchSettings) TEXT(lbRoomType) TEXT(cbPrivate) \
    TEXT(lbWeather) TEXT(cbRain) TEXT(txtProvidePassword) TEXT(txtPasswordMustBe) TEXT(txtPasswordInstruction) \
    TEXT(lbPassword) TEXT(txtInvalidPassword) TEXT(txtWrongPassword) TEXT(txtJoiningGame) TEXT(txtPasswordCooldown) \
    TEXT(lbSettings) TEXT(btControls) TEXT(btSetPlayerName) TEXT(lbGameplay) TEXT(lbDominantHand) TEXT(btLeft) \
    TEXT(btRight) TEXT(cbControllerVibrations) TEXT(cbSnapTurn) TEXT(lbAudio) TEXT(cbMusic) TEXT(cbSounds) \
    TEXT(cbVoiceChat) TEXT(cbAlwaysSpeak) TEXT(lbPrivacy) TEXT(cbLimitUserTracking) TEXT(btArcadeSettings) \
    TEXT(lbArcadeSettings) TEXT(cbREVozaVersion) TEXT(lbOldLeaderboards) TEXT(lbServer) TEXT(rbGlobal) TEXT(rbLocal) \
    TEXT(btSetup) TEXT(lbYouNeedToSetupItFirst) TEXT(lbLanguage) TEXT(cbUseDefaultRegion) TEXT(lbOtherSettings) \
    TEXT(cbEnableBlood) TEXT(cbAutoJoin) TEXT(cbAutoJoinMessage) TEXT(lbYourServerCodeIs) TEXT(lbHowToUseCode) \
    TEXT(lbUseCodeToJoinLocalServer) TEXT(lbServerCode) TEXT(lbServerCodeMust) TEXT(lbYouWereDisconnected) \
    TEXT(lbShop) TEXT(btUse) TEXT(btBuy) TEXT(lbBought) TEXT(lbYouHaveToBuyIt) TEXT(lbNotEnoughGold) TEXT(btOK) \
    TEXT(txtComingSoon) TEXT(btStartGame) TEXT(btLeaderboards) TEXT(btQuit) TEXT(lbGoBackToMenuToChangeDominantHand) \
    TEXT(lbAreYouSureYouWantToQuit) TEXT(lbAreYouSureYouWantToRestart) TEXT(lbYes) TEXT(lbNo) TEXT(lbCurrentRivals) \
    TEXT(lbWave) TEXT(lbScore) TEXT(lbPause) TEXT(txtLongDistance) TEXT(txtHeadshot) TEXT(txtThroughWindows) \
    TEXT(txtCriticalHit) TEXT(lbGold) TEXT(txtWaveSurvived) TEXT(txtTeleportIndicator) TEXT(txtNextWaveWillStartIn) \
    TEXT(txtSeconds) TEXT(lbGameOver) TEXT(lbPoints) TEXT(btRestart) TEXT(lbWaitingForHostToStartTheGame) \
    TEXT(lbYouWereKilled_WaitForNextWave) TEXT(lbMovingToTournamentLobbyIn) TEXT(lbMapVotingWillStartIn) \
    TEXT(lbSeconds) TEXT(lbSecond) TEXT(lbCurrentWave) TEXT(txtJoinedTheGame) TEXT(txtLeftTheGame) \
    TEXT(txtThePvPTournamentWillStartShortly) TEXT(txtShootToJoin) TEXT(txtAreYouSureYouWantToJoinTournament) \
    TEXT(lbDodgeTitle) TEXT(lbSniperTitle) TEXT(lbAccuracyTitle) TEXT(lbCloseCallTitle) TEXT(lbAntiAirTitle) \
    TEXT(lbMagicTitle) TEXT(lbDamageTitle) TEXT(lbSlayerTitle) TEXT(lbDodgeFeat) TEXT(lbSniperFeat) \
    TEXT(lbAccuracyFeat) TEXT(lbCloseCallFeat) TEXT(lbAntiAirFeat) TEXT(lbMagicFeat) TEXT(lbDamageFeat) \
    TEXT(lbSlayerFeat) TEXT(lbChooseNextMap) TEXT(lbTheNewGameWillStartIn) TEXT(lbTheGameWillStartIn) \
    TEXT(lbTimeLeft) TEXT(lbMinsLeft) TEXT(lbHits) TEXT(lbBetaVersion) TEXT(lbMovingToTournamentLobby) \
    TEXT(lbVotingStarting) TEXT(lbHeyGetOutOfHere) TEXT(lbYouWereHitBy) TEXT(lbYouWillRespawnIn) TEXT(lbYouHit) \
    TEXT(lbPlayerKillstreak) TEXT(lbYourKillstreakOfKillsIsOver) TEXT(txtRoom) TEXT(lbProblemWithConnection) \
    TEXT(lbErrorDuringRoomCreation) TEXT(lbWaiting) TEXT(lbRestarting) TEXT(lbCouldntGetPlayerName) \
    TEXT(lbTournamentLeaderboard) TEXT(lbRound) TEXT(lbTotalKills) TEXT(lbTotalDeaths) \
    TEXT(ConfirmationQuitTournament) TEXT(txtChangeTeleportBetweenStages) TEXT(txtStageSurvived) \
    TEXT(txtTeleportHere) TEXT(txtGameTime) TEXT(lbGameOverCastleWasDestroyedWaitForNewGame) TEXT(lbChooseName) \
    TEXT(lbGestures) TEXT(lbHit) TEXT(txtPlayer) TEXT(txtPlayerName) TEXT(lbRestartingTheGame) \
    TEXT(lbShootTealAreaToTeleport) TEXT(txtWave) TEXT(txtWaves) TEXT(lbYourName) TEXT(cbSkipInitialWaves) \
    TEXT(lbShooting) TEXT(cbLockFastShooting) TEXT(cbQuest1Compatible) TEXT(lbSmallerWaves) \
    TEXT(lbBreakVotingFailed) TEXT(lbBreakVotingSucced) TEXT(lbPlayerRequestedBreak) TEXT(lbGamePaused) \
    TEXT(lbVoting) TEXT(lbBreakAsk) TEXT(lbAgreedForBreak) TEXT(lbDisagreedForBreak) TEXT(lbBreakWillStartAfterWave)
// clang-format on

namespace Halvesk {

/// The texts of menus, lobby and scoreboards in the current language, from data/strings/core.json. They are empty until
/// the first language change. Prefixes: lb label, bt button, cb check box, rb radio button, txt message.
struct LocalizedStringsCore {
// For btStart this gives a static std::string named btStart. The semicolon belongs to the helper
// macro, since the list puts only spaces between its entries. The fields are static, so the whole
// process shares one current language, and their addresses stay the same when it changes. A
// Caption can thus keep a pointer to a field and read the new text through it later, while a copy
// of the string would stay in the old language. A widget that has already been given the text must
// still be written again.
#define HALVESK_DECLARE_TEXT(name) static std::string name;
    // An entry is both a C++ name and, through the # operator, the key for the lookup: renaming
    // btBack in the list means renaming it in the table as well. Three fields are filled from
    // other keys: btClose from btCancel, lbYes from bYes, and txtTeleportIndicator from the game
    // table's txtShootToTeleport. The order of the entries does not affect the lookup, but a name
    // listed twice would declare the same member twice and fail to compile. The helper is
    // undefined after use, while the list itself stays defined for the source file that expands it
    // again.
    HALVESK_CORE_TEXTS(HALVESK_DECLARE_TEXT)
#undef HALVESK_DECLARE_TEXT
};

} // namespace Halvesk
