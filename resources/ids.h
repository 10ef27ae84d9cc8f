#pragma once

// Resource numbers of the dialogs, controls, menus, commands, strings and bitmaps. Stored
// nowhere, but every screen, test and driver script addresses things by these numbers, so they
// never change.

namespace tallimer::resources {

// --- Dialogs ---
inline constexpr int kDlgConverter = 154;
inline constexpr int kDlgCustomEditor = 163;
inline constexpr int kDlgCurrencyEditor = 164;
inline constexpr int kDlgAbout = 165;
inline constexpr int kDlgGeneralSettings = 166;
inline constexpr int kDlgUpdateSettings = 167;
inline constexpr int kDlgTabOrder = 168;
inline constexpr int kDlgClothing = 604;
inline constexpr int kDlgDates = 605;
inline constexpr int kDlgRoman = 619;
inline constexpr int kDlgAreaCodes = 620;
inline constexpr int kDlgTips = 621;
inline constexpr int kDlgVatEditor = 626;
inline constexpr int kDlgDownload = 627;  // the currency download's progress

// --- Menu bars ---
inline constexpr int kMenuBarOld = 169;       // with toolbar and Conversions menu
inline constexpr int kMenuBarWm5 = 643;       // View and Menu, no toolbar
inline constexpr int kMenuBarDone = 647;      // one button: Done (command 1)
inline constexpr int kMenuBarOkCancel = 648;  // OK (command 1) and Cancel (command 2)

// --- Strings ---
inline constexpr int kStrFile = 32798;
inline constexpr int kStrEdit = 32801;
inline constexpr int kStrConversions = 32819;
inline constexpr int kStrView = 32835;
inline constexpr int kStrMenu = 32836;

// --- Bitmaps and icon ---
inline constexpr int kIconApp = 128;
inline constexpr int kBmpToolbarMono = 157;
inline constexpr int kBmpToolbarColour = 158;
inline constexpr int kBmpLogo = 610;
inline constexpr int kBmpPinUp = 611;
inline constexpr int kBmpToInputUp = 612;
inline constexpr int kBmpToCalculatorUp = 613;
inline constexpr int kBmpPinDown = 614;
inline constexpr int kBmpToInputDown = 615;
inline constexpr int kBmpToCalculatorDown = 616;
inline constexpr int kBmpPinnedUp = 617;
inline constexpr int kBmpPinnedDown = 618;
inline constexpr int kBmpMemory = 623;
inline constexpr int kBmpBackspaceDown = 624;
inline constexpr int kBmpBackspaceUp = 625;
inline constexpr int kBmpTipsUp = 628;
inline constexpr int kBmpRomanUp = 629;
inline constexpr int kBmpDatesUp = 630;
inline constexpr int kBmpClothingUp = 631;
inline constexpr int kBmpAreaCodesUp = 632;
inline constexpr int kBmpAreaCodesDown = 633;
inline constexpr int kBmpClothingDown = 635;
inline constexpr int kBmpDatesDown = 636;
inline constexpr int kBmpRomanDown = 637;
inline constexpr int kBmpTipsDown = 638;
inline constexpr int kBmpShowKeypadUp = 639;
inline constexpr int kBmpHideKeypadUp = 640;
inline constexpr int kBmpShowKeypadDown = 641;
inline constexpr int kBmpHideKeypadDown = 642;
inline constexpr int kBmpPanelPortrait = 644;
inline constexpr int kBmpPanelLandscape = 645;

// --- Commands: dialog results and the single-command menu bars ---
inline constexpr int kCmdOk = 1;  // also "Done"
inline constexpr int kCmdCancel = 2;

// --- Commands of the converter screen's menus, toolbar and buttons ---
inline constexpr int kCmdConversionsTitle = 500;  // the title item of the Conversions popup
inline constexpr int kCmdFirstConversion = 501;   // 501 + j: tab position j
inline constexpr int kCmdExit = 32771;
inline constexpr int kCmdSwapUnits = 32772;
inline constexpr int kCmdDecimalToFraction = 32773;
inline constexpr int kCmdEditCustom = 32778;
inline constexpr int kCmdEditCurrency = 32779;
inline constexpr int kCmdAbout = 32781;
inline constexpr int kCmdPasteToCalculator = 32782;
inline constexpr int kCmdPasteToInput = 32783;
inline constexpr int kCmdCopyFromCalculator = 32784;
inline constexpr int kCmdCopyFromOutput = 32785;
inline constexpr int kCmdCopyAll = 32786;
inline constexpr int kCmdGeneralSettings = 32791;
inline constexpr int kCmdTabOrder = 32792;
inline constexpr int kCmdUpdateSettings = 32793;
inline constexpr int kCmdUpdateCurrency = 32795;
inline constexpr int kCmdFileMenu = 32796;
inline constexpr int kCmdEditMenu = 32799;
inline constexpr int kCmdConversionsMenu = 32817;
inline constexpr int kCmdHelp = 32821;
inline constexpr int kCmdClothing = 32825;
inline constexpr int kCmdDates = 32826;
inline constexpr int kCmdRoman = 32828;
inline constexpr int kCmdAreaCodes = 32829;
inline constexpr int kCmdTips = 32830;
inline constexpr int kCmdEditVat = 32831;
inline constexpr int kCmdViewMenu = 32833;
inline constexpr int kCmdMainMenu = 32834;
// The result's own menu (a right click on it): its figure alone, and with the unit it is in.
inline constexpr int kCmdCopyResult = 32850;
inline constexpr int kCmdCopyResultWithUnit = 32851;

// --- Controls of the converter screen (dialog 154) ---
inline constexpr int kTabs = 1000;
inline constexpr int kCategoryPicker = 1194;  // the tabs as a drop-down (new layout, landscape)
inline constexpr int kSourcePicker = 1039;
inline constexpr int kTargetPicker = 1038;
inline constexpr int kValueBox = 1029;
inline constexpr int kResult = 1035;
inline constexpr int kCustomTarget = 1074;  // Custom: the target unit, in place of kTargetPicker
inline constexpr int kVatPicker = 1163;
inline constexpr int kVatResult = 1162;
inline constexpr int kNote = 1036;
inline constexpr int kPortraitNote = 1192;  // the note in the new layout on a portrait screen
inline constexpr int kPortraitNote2 = 1193;
inline constexpr int kFromGroup = 1027;
inline constexpr int kToGroup = 1028;
inline constexpr int kFromLabel = 1164;
inline constexpr int kToLabel = 1165;
inline constexpr int kFromUnitLabel = 1166;
inline constexpr int kToUnitLabel = 1167;
inline constexpr int kPanelPicture = 1191;    // new layout: the converter panel bitmap
inline constexpr int kConverterPanel = 1203;  // classic layout: the coloured converter panel
inline constexpr int kKeypadPanel = 1234;     // square screens: the frame behind the keypad

inline constexpr int kDatesButton = 1145;
inline constexpr int kClothingButton = 1146;
inline constexpr int kTipsButton = 1147;
inline constexpr int kRomanButton = 1148;
inline constexpr int kAreaCodesButton = 1149;
inline constexpr int kNoteButton = 1150;
inline constexpr int kDatesImage = 1195;
inline constexpr int kClothingImage = 1196;
inline constexpr int kTipsImage = 1197;
inline constexpr int kRomanImage = 1198;
inline constexpr int kAreaCodesImage = 1199;
inline constexpr int kHideKeypad = 1200;
inline constexpr int kShowKeypad = 1201;

// --- The calculator keypad ---
inline constexpr int kDisplay = 1041;
inline constexpr int kMemoryIndicator = 1178;
inline constexpr int kKey7 = 1002;
inline constexpr int kKey8 = 1003;
inline constexpr int kKey9 = 1004;
inline constexpr int kKeyDivide = 1005;
inline constexpr int kKeySqrt = 1006;
inline constexpr int kKeyToInput = 1007;  // image key: display to the value box
inline constexpr int kKey4 = 1008;
inline constexpr int kKey5 = 1009;
inline constexpr int kKey6 = 1010;
inline constexpr int kKeyMultiply = 1011;
inline constexpr int kKeyNegate = 1012;
inline constexpr int kKey1 = 1013;
inline constexpr int kKey2 = 1014;
inline constexpr int kKey3 = 1015;
inline constexpr int kKeySubtract = 1016;
inline constexpr int kKeyReciprocal = 1017;
inline constexpr int kKey0 = 1018;
inline constexpr int kKeyPoint = 1019;
inline constexpr int kKeyPercent = 1020;
inline constexpr int kKeyAdd = 1021;
inline constexpr int kKeyEquals = 1022;
inline constexpr int kKeyClear = 1023;
inline constexpr int kKeyClearEntry = 1024;
inline constexpr int kKeyToCalculator = 1025;  // image key: result to the calculator
inline constexpr int kKeyMemoryClear = 1026;
inline constexpr int kKeyMemoryRecall = 1030;
inline constexpr int kKeyMemoryAdd = 1031;
inline constexpr int kKeyMemorySubtract = 1032;
inline constexpr int kKeyBackspace = 1033;  // image key
inline constexpr int kKeyPin = 1144;        // image key

// --- Controls of the About box (dialog 165) ---
inline constexpr int kAboutIcon = 1301;
inline constexpr int kAboutLogo = 1302;
inline constexpr int kAboutProduct = 1303;
inline constexpr int kAboutVersion = 1304;
inline constexpr int kAboutMaker = 1305;
inline constexpr int kAboutWeb = 1306;

// --- Controls of the clothing sizes (dialog 604) ---
inline constexpr int kClothingTitle = 1136;
inline constexpr int kGarmentKind = 1131;
inline constexpr int kSizeUs = 1132;
inline constexpr int kSizeEurope = 1133;
inline constexpr int kSizeUk = 1134;
inline constexpr int kSizeJapan = 1135;

// --- Controls of the days between dates (dialog 605) ---
inline constexpr int kDatesTitle = 1137;
inline constexpr int kStartDate = 1140;
inline constexpr int kEndDate = 1141;
inline constexpr int kDayCount = 1143;

// --- Controls of the Roman numerals (dialog 619) ---
inline constexpr int kRomanTitle = 1151;
inline constexpr int kRomanInput = 1153;
inline constexpr int kRomanResult = 1155;
inline constexpr int kRomanToArabic = 1152;
inline constexpr int kArabicToRoman = 1154;

// --- Controls of the area and country codes (dialog 620) ---
inline constexpr int kCodesTitle = 1156;
inline constexpr int kAreaCodePicker = 1157;
inline constexpr int kPlacePicker = 1158;
inline constexpr int kPlaceText = 1161;
inline constexpr int kCountryCodePicker = 1159;
inline constexpr int kCountryPicker = 1160;

// --- Controls of the tip calculator (dialog 621) ---
inline constexpr int kTipTitle = 1175;
inline constexpr int kSubTotal = 1168;
inline constexpr int kTipPercent = 1169;
inline constexpr int kTipPercentSpin = 1170;
inline constexpr int kTipAmount = 1179;
inline constexpr int kPeople = 1171;
inline constexpr int kPeopleSpin = 1172;
inline constexpr int kRoundTotals = 1100;
inline constexpr int kTotalBillLabel = 1176;
inline constexpr int kTotalBill = 1173;
inline constexpr int kPerPersonLabel = 1177;
inline constexpr int kPerPerson = 1174;

// --- Controls of the currency and custom editors (dialogs 164 and 163) ---
inline constexpr int kEditorSourceLabel = 1093;  // "Source Unit:" ("Base Unit:" BaseToSource)
inline constexpr int kEditorSourcePicker = 1086;
inline constexpr int kEditorNameBox = 1095;    // a new name, in the place of kEditorSourcePicker
inline constexpr int kEditorValueBox = 1001;   // the ratio or factor being typed
inline constexpr int kEditorBaseLabel = 1094;  // "Base Unit:" ("Source Unit:" BaseToSource)
inline constexpr int kEditorApply = 1084;
inline constexpr int kEditorDiscard = 1085;
inline constexpr int kEditorNew = 1076;
inline constexpr int kEditorEdit = 1077;
inline constexpr int kEditorDelete = 1078;
// Currency editor only.
inline constexpr int kCurrencyBasePicker = 1089;
inline constexpr int kCurrencySourceToBase = 1091;
inline constexpr int kCurrencyBaseToSource = 1092;
// Custom editor only.
inline constexpr int kCustomFactorLabel =
    1099;  // the factor while browsing, place of kEditorValueBox
inline constexpr int kCustomBaseUnitLabel = 1097;
inline constexpr int kCustomBaseUnitBox = 1098;  // place of kCustomBaseUnitLabel
inline constexpr int kCustomNotes = 1096;

// --- Controls of the VAT editor (dialog 626) ---
inline constexpr int kVatNameLabel = 1182;
inline constexpr int kVatNameBox = 1183;     // while adding or changing an entry
inline constexpr int kVatNamePicker = 1184;  // while browsing, place of kVatNameBox
inline constexpr int kVatPercentBox = 1190;
inline constexpr int kVatApply = 1185;
inline constexpr int kVatDiscard = 1186;
inline constexpr int kVatNew = 1187;
inline constexpr int kVatEdit = 1188;
inline constexpr int kVatDelete = 1189;

// --- Controls of General Settings (dialog 166) ---
inline constexpr int kGeneralTitle = 1104;
inline constexpr int kPrecisionList = 1103;
inline constexpr int kStartupTabLabel = 1069;
inline constexpr int kStartupTabList = 1101;
inline constexpr int kShortLabelsCheck = 1102;
inline constexpr int kCommasCheck = 1100;
inline constexpr int kClassicLayoutCheck = 1105;
inline constexpr int kOldToolbarCheck = 1202;

// --- Controls of Currency Update Settings (dialog 167) ---
inline constexpr int kUpdateSettingsTitle = 1106;
inline constexpr int kUrlLabel = 1049;
inline constexpr int kUrlBox = 1001;
inline constexpr int kConnectionLabel = 1051;
inline constexpr int kConnectionList = 1033;
inline constexpr int kHangUpCheck = 1052;

// --- Controls of Tab Order (dialog 168) ---
inline constexpr int kTabOrderTitle = 1105;
inline constexpr int kTabOrderList = 1103;
inline constexpr int kMoveLabel = 1067;
inline constexpr int kMoveUp = 1054;
inline constexpr int kMoveDown = 1055;

}  // namespace tallimer::resources
