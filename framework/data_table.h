// A loaded data table: rows of one row class in file order, found by id or by a predicate. The text format
// is one row per line (lines cut at CR, LF or CR LF; empty lines and lines starting with "#" give no row);
// each row reads its own line. Tables are read-only once loaded.
#pragma once

#include <any>
#include <concepts>
#include <cstddef>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "framework/data_row_base.h"

namespace framework {

class DataTableBase {
public:
    using RowFactory = std::function<std::unique_ptr<DataRowBase>()>;

    DataTableBase(std::type_index rowType, std::string name) : m_RowType(rowType), m_Name(std::move(name)) {}
    virtual ~DataTableBase() = default;
    DataTableBase(const DataTableBase&) = delete;
    DataTableBase& operator=(const DataTableBase&) = delete;

    std::type_index RowType() const { return m_RowType; }
    const std::string& Name() const { return m_Name; }
    std::size_t Count() const { return m_Rows.size(); }
    bool HasDataRow(int id) const { return m_ById.count(id) != 0; }
    // The line of the asset text (from 1) the row of that id was read from; 0 when there is none.
    int LineOf(int id) const {
        auto it = m_LineById.find(id);
        return it == m_LineById.end() ? 0 : it->second;
    }
    // The asset the rows were read from.
    const std::string& AssetName() const { return m_AssetName; }

    // Reads every row line of the text with rows made by the factory. On failure the table keeps no rows
    // and the answer is an error text naming the asset, the line and the cause; on success it is empty, and
    // each warning of a row is logged naming the asset and the line.
    std::string Parse(const std::string& assetName, std::string_view text, const std::any& userData,
                      const RowFactory& makeRow);

protected:
    const DataRowBase* Find(int id) const {
        auto it = m_ById.find(id);
        return it == m_ById.end() ? nullptr : it->second;
    }

    std::vector<std::unique_ptr<DataRowBase>> m_Rows;

private:
    std::type_index m_RowType;
    std::string m_Name;
    std::unordered_map<int, const DataRowBase*> m_ById;
    std::unordered_map<int, int> m_LineById;
    std::string m_AssetName;
};

template <class T>
class DataTable : public DataTableBase {
public:
    class Iterator {
    public:
        using iterator_category = std::forward_iterator_tag;
        using value_type = T;
        using difference_type = std::ptrdiff_t;
        using pointer = const T*;
        using reference = const T&;

        Iterator() = default;
        explicit Iterator(std::vector<std::unique_ptr<DataRowBase>>::const_iterator at) : m_At(at) {}
        const T& operator*() const { return static_cast<const T&>(**m_At); }
        const T* operator->() const { return &**this; }
        Iterator& operator++() {
            ++m_At;
            return *this;
        }
        Iterator operator++(int) {
            Iterator before = *this;
            ++m_At;
            return before;
        }
        bool operator==(const Iterator& other) const = default;

    private:
        std::vector<std::unique_ptr<DataRowBase>>::const_iterator m_At;
    };

    explicit DataTable(std::string name) : DataTableBase(typeid(T), std::move(name)) {}

    const T* GetDataRow(int id) const { return static_cast<const T*>(Find(id)); }

    // The first row in file order for which the predicate holds, or null.
    template <class Pred>
    requires std::predicate<Pred&, const T&>
    const T* GetDataRow(Pred pred) const {
        for (const T& row : *this)
            if (pred(row)) return &row;
        return nullptr;
    }

    template <class Pred>
    requires std::predicate<Pred&, const T&> std::vector<const T*> GetDataRows(Pred pred)
    const {
        std::vector<const T*> rows;
        for (const T& row : *this)
            if (pred(row)) rows.push_back(&row);
        return rows;
    }

    std::vector<const T*> GetAllDataRows() const {
        return GetDataRows([](const T&) { return true; });
    }

    Iterator begin() const { return Iterator(m_Rows.begin()); }
    Iterator end() const { return Iterator(m_Rows.end()); }
};

}  // namespace framework
