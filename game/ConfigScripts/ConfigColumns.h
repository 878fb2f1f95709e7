/*
 * Describes each design table as an X-macro, so nothing is generated here: a user passes its own C
 * and L and gets one expansion per column, in the order written. WH_CONFIG_TABLES names the loaded
 * tables, and the second argument of each X entry matches the suffix of a column macro. Position
 * and kind therefore matter as much as the name, and the column counts given below take each L as
 * three text columns. WH_CONFIG_BaseTaskData and WH_CONFIG_BubbleLead are shared pieces without an
 * X entry of their own.
 */
#pragma once
// The stored columns of every design table, in stored order: the one list the
// table compiler (tools/designc) and the game's loader are both built from.
//
// Each WH_CONFIG_<Row>(C, L) expands C(Kind, Name) once per column and
// L(Name) once per localized text, which stands for the three text columns
// Name_CNSimplified, Name_CNTraditional and Name_EN. Kinds: UInt (32-bit
// unsigned), Int (32-bit signed), Byte (8-bit unsigned), Float (32-bit),
// Bool and Text. The first column of every table is its key, ID.
//
// Changing a list changes the file layout of that table; rebuild the tables.

#define WH_CONFIG_ConstStringData(C, L) C(UInt, ID) C(Text, CN) C(Text, EN) C(Text, CNTraditional) C(Text, des)

// Three columns. Skill is Text, as in NPCData, so whatever structure its content has is not
// described by this list.
#define WH_CONFIG_GroupNPCData(C, L) C(UInt, ID) C(UInt, NPCLevelID) C(Text, Skill)

// 24 columns. The six slots are stored as pairs, so Slot_n is column 2n + 2 and SlotLevel_n the
// one after it: Slot_1 is the 4th, SlotLevel_6 the 15th. A new slot placed among them moves
// everything from SoldierID on. IsBoss is the only Bool column in these lists; other flag-like
// columns are Int or Byte.
#define WH_CONFIG_GroupData(C, L)                                                                                \
    C(UInt, ID) C(Int, GroupLevel) C(UInt, ChiefID) C(UInt, Slot_1) C(UInt, SlotLevel_1) C(UInt, Slot_2)          \
        C(UInt, SlotLevel_2) C(UInt, Slot_3) C(UInt, SlotLevel_3) C(UInt, Slot_4) C(UInt, SlotLevel_4)            \
            C(UInt, Slot_5) C(UInt, SlotLevel_5) C(UInt, Slot_6) C(UInt, SlotLevel_6) C(Text, SoldierID)          \
                C(UInt, GS_LevelID_1) C(UInt, GS_LevelID_2) C(UInt, GS_LevelID_3) C(Text, PassiveSkill)           \
                    C(Int, HelpHP) C(Int, HelpAttack) C(Int, HelpDefence) C(Bool, IsBoss)

// Ten columns. SpendNum is Float here, as in SkillLevel, GroupSkillUpgradeData and StoreData, but
// Int in EquipLevelData and HeroHelpData, so code shared between them must not assume one type.
// Defence is also spelled differently from Defense in the equipment tables.
#define WH_CONFIG_NPCLevelData(C, L)                                                                             \
    C(UInt, ID) C(Int, Type) C(Int, Level) C(Int, SpendType) C(Float, SpendNum) C(Float, Speed) C(Int, Attack)    \
        C(Int, Defence) C(Int, HP) C(Float, AttackDistance)

// 16 entries and 16 stored columns, as no text here is localized. EnimyHero and EnimyDes reach C
// with exactly this spelling, so code that pastes the name into a field name needs the same
// spelling in the row.
#define WH_CONFIG_LevelData(C, L)                                                                                \
    C(UInt, ID) C(Text, LevelName) C(Text, LevelModel) C(Text, LevelProp) C(Text, SceneName) C(Text, LevelDes)    \
        C(Int, UseVit) C(Text, Icon) C(UInt, AwardID) C(UInt, FirstAwardID) C(UInt, UnlockLevel)                  \
            C(Int, CanOccupy) C(Float, Revenue) C(UInt, EnimyHero) C(Text, EnimyDes) C(Text, LevelTip)

// 25 entries make 33 stored columns, because four of them are localized. Positions in the file
// thus run ahead of positions in this list: Icon is the 6th entry but the 10th column, after three
// plain columns and two groups of three texts.
#define WH_CONFIG_NPCData(C, L)                                                                                  \
    C(UInt, ID) C(Int, NPCType) C(Int, EquipType) L(Name) L(TitleName) C(Text, Icon) C(Text, Model)               \
        C(Text, Skill) L(Des) C(Int, GradeLevel) L(UnlockDes) C(Int, Inlist) C(Int, UnlockType)                  \
            C(UInt, UnlockPropID) C(Float, UnlockPlay) C(UInt, PreID) C(Text, Action) C(Float, ShowScale)         \
                C(Int, PropDamage) C(Float, DialoguePos) C(Float, DialogueRotate) C(Float, DialogueSize)          \
                    C(Int, DialogueDirection) C(Float, NavSize) C(Float, ReduceSkillCD)

// Seven plain columns and five localized texts, 22 stored columns. The four Byte columns hold 0 to
// 255, so a negative marker such as -1 does not fit in them.
#define WH_CONFIG_SkillData(C, L)                                                                                \
    C(UInt, ID) C(Text, Icon) C(Byte, Type) C(Byte, TargetType) C(Byte, isTarget) C(Byte, isGeneralAttack)        \
        C(Int, UnlockLV) L(Info) L(SkillName) L(DesLevel) L(DesSkillType) L(DesSkillUseType)

// The row class is SkillLevel while the manager's field is SkillLevelData, the one X entry whose
// two names differ; this macro follows the row class. SkillID and the buff ids are Int although
// the keys of SkillData and BuffData are UInt, so a lookup converts from signed to unsigned.
// DesLevel is one plain text here but localized in SkillData.
#define WH_CONFIG_SkillLevel(C, L)                                                                               \
    C(UInt, ID) C(Int, SkillID) C(Int, Level) C(Int, SkillAttack) C(Int, SkillAttackValue) C(Int, ActNum)         \
        C(Int, CastSelfBuffID) C(Int, CastBuffID) C(Int, BuffID) C(Int, SelfBuffID) C(Float, InitCDTime)          \
            C(Float, CDTime) C(Int, SummonNPCLevel) C(Float, SummonLifeTime) C(Int, Radius) C(Int, SpendType)     \
                C(Float, SpendNum) C(Int, HeroLv) C(Text, DesLevel) C(Float, Combat)

// 14 columns. Type is a Byte, as in SkillData, but an Int in NPCLevelData and the group skill
// tables. The columns Value1 to Value4 are Int, so they cannot hold fractions.
#define WH_CONFIG_BuffData(C, L)                                                                                 \
    C(UInt, ID) C(Text, Name) C(Text, Icon) C(UInt, EffectID) C(Byte, Type) C(Float, StartTime)                   \
        C(Float, LiftTime) C(Float, GapTime) C(Int, ExecuteCount) C(Int, Value1) C(Int, Value2) C(Int, Value3)    \
            C(Int, Value4) C(Text, Des)

// 15 stored columns. AllNPCType and AllNPCTypeRate are two separate Text columns, so nothing in
// the layout itself ties their contents together.
#define WH_CONFIG_RankData(C, L)                                                                                 \
    C(UInt, ID) L(Name) C(Int, Level) C(Text, Icon) C(Int, Exp) C(UInt, AwardID) C(UInt, BattleDrop)              \
        C(Text, AllNPCType) C(Text, AllNPCTypeRate) C(Float, OnHoodExp) C(Float, MaxOnHoodExp)                    \
            C(Float, OnHoodGold) C(Float, MaxOnHoodGold)

// The rate is a Float, unlike the Int rates in DropData, TreasureBoxData and SpecialDropData.
#define WH_CONFIG_RankDropRateData(C, L) C(UInt, ID) C(Float, DropRate)

// 19 stored columns. This is the only table whose Icon is localized, so it has Icon_CNSimplified,
// Icon_CNTraditional and Icon_EN and no column named plain Icon. Des and Des2 are localized too,
// but Des3 is a single text.
#define WH_CONFIG_GroupSkillData(C, L)                                                                           \
    C(UInt, ID) L(Name) L(Des) L(Des2) C(Text, Des3) L(Icon) C(Int, GroupSkillType) C(Text, aiPlay) C(Int, Type)  \
        C(Int, UnlockGrade) C(Text, Sound)

// 18 columns. GroupSkillType, Type and Sound occur in GroupSkillData as well; the two tables store
// their own copies, and this list does not make them agree.
#define WH_CONFIG_GroupSkillUpgradeData(C, L)                                                                    \
    C(UInt, ID) C(Float, CD) C(Float, InitCD) C(Text, EffectTypeID) C(Int, GroupSkillType) C(Float, DesValue)     \
        C(Float, DesValue2) C(Float, Value) C(Float, Value2) C(Float, Value3) C(Int, Type) C(Float, Radius)       \
            C(Float, LifeTime) C(Float, Interval) C(Int, SpendType) C(Float, SpendNum) C(Int, GroupLevel)         \
                C(Text, Sound)

// 13 stored columns. The MaxLevel suffixes count from 0 to 5, whereas the numbered columns of
// other tables start at 1, so an index can be used here without adding one.
#define WH_CONFIG_EquipColorData(C, L)                                                                           \
    C(UInt, ID) C(Text, Des) C(Int, MaxStar) L(LevelName) C(Text, TextColor) C(Int, MaxLevel_0)                   \
        C(Int, MaxLevel_1) C(Int, MaxLevel_2) C(Int, MaxLevel_3) C(Int, MaxLevel_4) C(Int, MaxLevel_5)

// 13 stored columns, six of them from TypeName and Name. Des stays a single text.
#define WH_CONFIG_EquipData(C, L)                                                                                \
    C(UInt, ID) C(Int, Slot) C(UInt, BaseID) C(Int, EquipType) L(TypeName) L(Name) C(Text, Icon)                  \
        C(Int, WearLevel) C(Text, Des)

// 17 columns. The six stats alternate value and rate (Attack, AttackAdd, Defense, ...), while the
// AttributeData constructor takes the three values first and then the three rates. Passing them in
// column order would put AttackAdd into Defense. The two props are also grouped differently from
// StoreData: both ids come first, then both counts.
#define WH_CONFIG_EquipDegreeData(C, L)                                                                          \
    C(UInt, ID) C(UInt, TargetID) C(Int, ColorType) C(Int, StarNum) C(UInt, Prop1) C(UInt, Prop2)                 \
        C(Int, Prop1Num) C(Int, Prop2Num) C(Int, Attack) C(Int, AttackAdd) C(Int, Defense) C(Int, DefenseAdd)     \
            C(Int, HP) C(Int, HPAdd) C(Float, Combat) C(Float, SalePrice) C(UInt, LevelType)

// 11 columns, with the six stats in the same alternating order and kinds as in EquipDegreeData.
// SpendNum is Int here.
#define WH_CONFIG_EquipLevelData(C, L)                                                                           \
    C(UInt, ID) C(Int, SpendType) C(Int, SpendNum) C(Int, Attack) C(Int, AttackAdd) C(Int, Defense)               \
        C(Int, DefenseAdd) C(Int, HP) C(Int, HPAdd) C(Float, Combat) C(Float, SalePrice)

// Four stored columns: the key and one name per language.
#define WH_CONFIG_RandomNameData(C, L) C(UInt, ID) L(Name)

// 23 stored columns. Three groups of type, id and count follow Icon, and the localized Des sits
// between them and the remaining numbers, so those begin three columns later than the entries
// suggest.
#define WH_CONFIG_StoreData(C, L)                                                                                \
    C(UInt, ID) L(Name) C(Text, Icon) C(Int, PropType1) C(UInt, PropID1) C(Int, PropNum1) C(Int, PropType2)       \
        C(UInt, PropID2) C(Int, PropNum2) C(Int, PropType3) C(UInt, PropID3) C(Int, PropNum3) L(Des)              \
            C(Int, StoreType) C(Int, Rate) C(Int, Refresh) C(Int, Limit) C(Int, SpendType) C(Float, SpendNum)

// 12 columns: the key, MaxLevel, then five pairs of drop id and rate. DropID_n would be column 2n
// + 1, so DropID5 is the 11th and Rate5 the 12th.
#define WH_CONFIG_TreasureBoxData(C, L)                                                                          \
    C(UInt, ID) C(Int, MaxLevel) C(UInt, DropID1) C(Int, Rate1) C(UInt, DropID2) C(Int, Rate2) C(UInt, DropID3)   \
        C(Int, Rate3) C(UInt, DropID4) C(Int, Rate4) C(UInt, DropID5) C(Int, Rate5)

// Eight columns, none localized. SalePrice is Int here but Float in EquipDegreeData and
// EquipLevelData. CanSale and CanMultip are Int and not Bool, so the layout allows values other
// than 0 and 1.
#define WH_CONFIG_PropData(C, L)                                                                                 \
    C(UInt, ID) C(Text, Name) C(Text, Des) C(Text, Icon) C(Int, ColorType) C(Int, CanSale) C(Int, SalePrice)      \
        C(Int, CanMultip)

// 25 columns: the key and six groups of type, id, count and rate. Group n starts at column 4n - 2,
// so PropType3 is the 10th and PropID3 the 11th. StoreData uses the same names in groups of three
// without a rate, so the two layouts cannot share one stride.
#define WH_CONFIG_DropData(C, L)                                                                                 \
    C(UInt, ID) C(Int, PropType1) C(UInt, PropID1) C(Int, PropNum1) C(Int, PropRate1) C(Int, PropType2)           \
        C(UInt, PropID2) C(Int, PropNum2) C(Int, PropRate2) C(Int, PropType3) C(UInt, PropID3) C(Int, PropNum3)   \
            C(Int, PropRate3) C(Int, PropType4) C(UInt, PropID4) C(Int, PropNum4) C(Int, PropRate4)               \
                C(Int, PropType5) C(UInt, PropID5) C(Int, PropNum5) C(Int, PropRate5) C(Int, PropType6)           \
                    C(UInt, PropID6) C(Int, PropNum6) C(Int, PropRate6)

// Nine stored columns. The type column is pType here, not PropType as in the welfare table or
// PropType1 as in DropData.
#define WH_CONFIG_SpecialDropData(C, L)                                                                          \
    C(UInt, ID) C(Int, AllCount) C(Int, pType) C(UInt, PropID) C(Int, PropRate) C(Text, Icon) L(Des)

// Nine columns. Name and Des are plain texts, unlike the localized ones in NPCData.
#define WH_CONFIG_ChapterData(C, L)                                                                              \
    C(UInt, ID) C(Int, LevelNum) C(Text, Name) C(Text, Des) C(Text, Icon) C(UInt, UnlockLevel) C(Float, Revenue)  \
        C(UInt, PreID) C(UInt, AwardID)

// The product ids and the price are Text, so Price has to be parsed before any arithmetic.
#define WH_CONFIG_CashData(C, L)                                                                                 \
    C(UInt, ID) C(Text, AppStoreID) C(Text, GPayID) C(Text, InlandID) C(Text, Price) C(Int, ProductType)

// Writes its languages out instead of using L, as ConstStringData does. The names have no prefix,
// and EN comes before CNTraditional, while L puts it last; swapping in an L would change both
// names and order.
#define WH_CONFIG_LoadingTipsData(C, L) C(UInt, ID) C(Text, CN) C(Text, EN) C(Text, CNTraditional)

// MaxRevenue is a 32-bit float, which represents every whole number exactly only up to 16,777,216.
#define WH_CONFIG_GradeData(C, L) C(UInt, ID) C(Int, Exp) C(Float, MaxRevenue)

// Ten stored columns: four plain ones, then three texts each for LockTip and UnlockTip.
#define WH_CONFIG_UnlockData(C, L)                                                                               \
    C(UInt, ID) C(Text, FuncName) C(UInt, UnlockLevel) C(Text, Icon) L(LockTip) L(UnlockTip)

/// The three task tables share their row base and so their columns.
#define WH_CONFIG_BaseTaskData(C, L)                                                                             \
    C(UInt, ID) L(Name) C(Text, Icon) C(UInt, GradeLv) C(UInt, PreID) C(Int, GameTime) C(Int, TargetType)         \
        C(Int, TargetNum) L(Des) L(QuickDes) C(Int, Liveness) C(UInt, AwardID)
// Passes C and L on by name; they expand only when the inner list is rescanned and each is
// followed by its arguments. The shared list gives 18 stored columns, and an edit to it changes
// the layout of all three task tables at once.
#define WH_CONFIG_MainTaskData(C, L) WH_CONFIG_BaseTaskData(C, L)
#define WH_CONFIG_DailyTaskData(C, L) WH_CONFIG_BaseTaskData(C, L)
#define WH_CONFIG_AchievementData(C, L) WH_CONFIG_BaseTaskData(C, L)

// Liveness is Int, the same kind as the Liveness column of the task tables.
#define WH_CONFIG_LivenessData(C, L) C(UInt, ID) C(Int, Liveness) C(UInt, AwardID)

// Five columns, all Int after the key, SpendNum included.
#define WH_CONFIG_HeroHelpData(C, L)                                                                             \
    C(UInt, ID) C(Int, HelpAdd) C(Int, SpendType) C(Int, SpendNum) C(Int, UnlockGrade)

/// The three bubble tables share their leading columns.
#define WH_CONFIG_BubbleLead(C, L) C(UInt, ID) C(Text, NPCID) C(UInt, GradeLevel) L(Word) C(Text, Audio)
// Adds nothing to the lead, so it has the lead's seven stored columns: the key, NPCID, GradeLevel,
// three texts for Word, and Audio. NPCID is Text, so it cannot be used as a row key without
// conversion.
#define WH_CONFIG_BubbleFunnyData(C, L) WH_CONFIG_BubbleLead(C, L)
// 11 stored columns. Anything added to the shared lead shifts Condition and all that follows it,
// here and in BubbleBattleData.
#define WH_CONFIG_BubbleConditionData(C, L)                                                                      \
    WH_CONFIG_BubbleLead(C, L) C(Int, Condition) C(Int, ConditionValue) C(Int, IsSelf) C(Int, Rate)
// Nine stored columns. Condition is the 8th in both this table and BubbleConditionData, but Rate
// is the 9th here and the 11th there.
#define WH_CONFIG_BubbleBattleData(C, L) WH_CONFIG_BubbleLead(C, L) C(Int, Condition) C(Int, Rate)

// Seven columns. Word is a single text, unlike the localized Word of the bubble tables.
#define WH_CONFIG_CardData(C, L)                                                                                 \
    C(UInt, ID) C(Text, Name) C(Text, Icon) C(Text, Word) C(Int, CardType) C(UInt, CardFuncID) C(Int, Rate)

// GradeLevel is UInt, as in the bubble tables, but Int in NPCData; comparing the two mixes signed
// and unsigned.
#define WH_CONFIG_ReplenishData(C, L) C(UInt, ID) C(UInt, GradeLevel) C(Int, GemNum) C(Int, VitNum) C(Int, GoldNum)

// Ten stored columns. The start and end times are Text, so this list fixes no format for them.
#define WH_CONFIG_WelfareDailyData(C, L)                                                                         \
    C(UInt, ID) L(Name) L(Des) C(Text, Icon) C(Text, AwardTime_Start) C(Text, AwardTime_End)

#define WH_CONFIG_WelfareSignData(C, L) C(UInt, ID) L(Name) C(Text, Icon) C(UInt, AwardID)

// Eight columns. MinLevel and MaxLevel are UInt, while MaxLevel in TreasureBoxData is Int.
#define WH_CONFIG_WelfarePrayData(C, L)                                                                          \
    C(UInt, ID) C(UInt, MinLevel) C(UInt, MaxLevel) C(Int, PrayType) C(Int, PropType) C(UInt, PropID)             \
        C(Int, PropNum) C(Int, PropRate)

// AwardID is Text here but UInt in every other table that has it, so it cannot be handed on as a
// single key without parsing.
#define WH_CONFIG_WelfareDropData(C, L) C(UInt, ID) C(UInt, MinLevel) C(UInt, MaxLevel) C(Text, AwardID)

/// Developer sample table; not loaded by the game.
#define WH_CONFIG_TestConfigData(C, L) C(UInt, ID) C(Text, Name) C(Text, Content)

/// The 42 loaded tables in load order: X(ConfigManager field, row class).
#define WH_CONFIG_TABLES(X)                                                                                      \
    X(ConstStringData, ConstStringData)                                                                          \
    X(GroupNPCData, GroupNPCData)                                                                                \
    X(GroupData, GroupData)                                                                                      \
    X(NPCLevelData, NPCLevelData)                                                                                \
    X(LevelData, LevelData)                                                                                      \
    X(NPCData, NPCData)                                                                                          \
    X(SkillData, SkillData)                                                                                      \
    X(SkillLevelData, SkillLevel)                                                                                \
    X(BuffData, BuffData)                                                                                        \
    X(RankData, RankData)                                                                                        \
    X(RankDropRateData, RankDropRateData)                                                                        \
    X(GroupSkillData, GroupSkillData)                                                                            \
    X(GroupSkillUpgradeData, GroupSkillUpgradeData)                                                              \
    X(EquipColorData, EquipColorData)                                                                            \
    X(EquipData, EquipData)                                                                                      \
    X(EquipDegreeData, EquipDegreeData)                                                                          \
    X(EquipLevelData, EquipLevelData)                                                                            \
    X(RandomNameData, RandomNameData)                                                                            \
    X(StoreData, StoreData)                                                                                      \
    X(TreasureBoxData, TreasureBoxData)                                                                          \
    X(PropData, PropData)                                                                                        \
    X(DropData, DropData)                                                                                        \
    X(SpecialDropData, SpecialDropData)                                                                          \
    X(ChapterData, ChapterData)                                                                                  \
    X(CashData, CashData)                                                                                        \
    X(LoadingTipsData, LoadingTipsData)                                                                          \
    X(GradeData, GradeData)                                                                                      \
    X(UnlockData, UnlockData)                                                                                    \
    X(MainTaskData, MainTaskData)                                                                                \
    X(DailyTaskData, DailyTaskData)                                                                              \
    X(AchievementData, AchievementData)                                                                          \
    X(LivenessData, LivenessData)                                                                                \
    X(HeroHelpData, HeroHelpData)                                                                                \
    X(BubbleFunnyData, BubbleFunnyData)                                                                          \
    X(BubbleConditionData, BubbleConditionData)                                                                  \
    X(BubbleBattleData, BubbleBattleData)                                                                        \
    X(CardData, CardData)                                                                                        \
    X(ReplenishData, ReplenishData)                                                                              \
    X(WelfareDailyData, WelfareDailyData)                                                                        \
    X(WelfareSignData, WelfareSignData)                                                                          \
    X(WelfarePrayData, WelfarePrayData)                                                                          \
    X(WelfareDropData, WelfareDropData)
