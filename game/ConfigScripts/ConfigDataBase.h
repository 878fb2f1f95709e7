#pragma once
// Base of every design-table row, and the macros that give a row class its
// stored columns (from ConfigColumns.h), its Key() and its column reader.
#include <cstdint>
#include <string>
#include <vector>

#include "game/ConfigScripts/ConfigColumns.h"
#include "game/ConfigScripts/ConfigLanguage.h"
#include "game/ConfigScripts/ConfigTableCodec.h"

namespace wh {

using ConfigKindUInt = std::uint32_t;
using ConfigKindInt = std::int32_t;
using ConfigKindByte = std::uint8_t;
using ConfigKindFloat = float;
using ConfigKindBool = bool;
using ConfigKindText = std::string;

class ConfigDataBase {
public:
    virtual ~ConfigDataBase() = default;
    /// The row's key in its table; every row returns its ID.
    virtual std::uint32_t Key() const { return 0; }
    /// The after-load step: derived fields from the stored columns.
    virtual void DeserializeMember() {}
    /// Fills the stored columns from a decoded row, in column order.
    virtual void ReadColumns(ConfigRowReader& /*reader*/) {}

    /// After-load steps report cells they cannot use (a non-number in a number
    /// list, a repeated id in a map cell); the loader fails the table on them.
    static void ReportBadCell(std::uint32_t key, std::string what);
    static std::vector<std::string> TakeBadCells();
};

} // namespace wh

#define WH_CONFIG_FIELD(kind, name) ::wh::ConfigKind##kind name{};
#define WH_CONFIG_FIELD_LOCALIZED(name)                                                                          \
    std::string name##_CNSimplified;                                                                             \
    std::string name##_CNTraditional;                                                                            \
    std::string name##_EN;                                                                                       \
    const std::string& name() const { return ::wh::ConfigLanguage::Pick(name##_CNTraditional, name##_EN); }
#define WH_CONFIG_READ(kind, name) reader.Read(name);
#define WH_CONFIG_READ_LOCALIZED(name)                                                                           \
    reader.Read(name##_CNSimplified);                                                                            \
    reader.Read(name##_CNTraditional);                                                                           \
    reader.Read(name##_EN);

/// Declares the stored columns of row class `Row`, its resource name, Key() and ReadColumns().
#define WH_CONFIG_ROW(Row)                                                                                       \
public:                                                                                                          \
    static constexpr const char* RowClassName = #Row;                                                            \
    WH_CONFIG_##Row(WH_CONFIG_FIELD, WH_CONFIG_FIELD_LOCALIZED)                                                  \
    std::uint32_t Key() const override { return ID; }                                                            \
    void ReadColumns(::wh::ConfigRowReader& reader) override { WH_CONFIG_##Row(WH_CONFIG_READ, WH_CONFIG_READ_LOCALIZED) }
