#pragma once
// Base of every design table: rows keyed by an unsigned id, enumerated in the
// order they were stored.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "game/ConfigScripts/ConfigDataBase.h"

namespace wh {

template <class T>
class ConfigBase {
public:
    using RowType = T;
    virtual ~ConfigBase() = default;

    /// The row with this key, or null.
    T* GetData(std::uint32_t key) const {
        const auto it = Index_.find(key); // lookup only; order comes from m_Datas
        return it == Index_.end() ? nullptr : m_Datas[it->second].get();
    }

    /// All rows in stored order. Built on the first call and kept: later calls
    /// return the same list.
    const std::vector<T*>& GetDataList() const {
        if (!ListBuilt_) {
            _list.reserve(m_Datas.size());
            for (const auto& row : m_Datas) _list.push_back(row.get());
            ListBuilt_ = true;
        }
        return _list;
    }

    /// Adds a row under row->Key(); a null row and a row whose key is taken are
    /// ignored (the first row of a key wins). Returns whether it was added.
    bool AddData(std::shared_ptr<T> row) {
        if (!row || Index_.count(row->Key())) return false;
        Index_.emplace(row->Key(), m_Datas.size());
        m_Datas.push_back(std::move(row));
        _list.clear(); // a list built before no longer holds every row
        ListBuilt_ = false;
        return true;
    }

    /// The table's after-load step: every row's DeserializeMember in stored order.
    virtual void DeserializeDataMember() {
        for (auto& row : m_Datas) row->DeserializeMember();
    }

    /// The same row as GetData, as a handle that keeps it (armies hold their units so).
    std::shared_ptr<T> GetShared(std::uint32_t key) const {
        const auto it = Index_.find(key);
        return it == Index_.end() ? nullptr : m_Datas[it->second];
    }

    std::size_t Count() const { return m_Datas.size(); }

protected:
    std::vector<std::shared_ptr<T>> m_Datas; ///< rows in stored order; shared with readers that keep a row
    std::unordered_map<std::uint32_t, std::size_t> Index_; ///< key -> position in m_Datas
    mutable std::vector<T*> _list;
    mutable bool ListBuilt_ = false;
};

} // namespace wh
