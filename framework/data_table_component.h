// The data-table service: loads a table asset as text through the resource service into rows of a row
// class found by its full name ("Quillory.DRBurger"), and reports the outcome with a success or failure
// event on the event pool. Tables are looked up by row class (and the optional name in type).
#pragma once

#include <any>
#include <atomic>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <utility>

#include "framework/data_table.h"
#include "framework/event_pool.h"
#include "framework/framework_component.h"
#include "framework/resource_component.h"

namespace framework {

class LoadDataTableSuccessEventArgs : public GameEventArgsOf<LoadDataTableSuccessEventArgs> {
public:
    const std::string& DataRowType() const { return m_DataRowType; }
    const std::string& DataTableName() const { return m_DataTableName; }
    const std::string& DataTableAssetName() const { return m_DataTableAssetName; }
    float Duration() const { return m_Duration; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class DataTableComponent;
    std::string m_DataRowType;
    std::string m_DataTableName;
    std::string m_DataTableAssetName;
    float m_Duration = 0;
    std::any m_UserData;
};

class LoadDataTableFailureEventArgs : public GameEventArgsOf<LoadDataTableFailureEventArgs> {
public:
    const std::string& DataRowType() const { return m_DataRowType; }
    const std::string& DataTableName() const { return m_DataTableName; }
    const std::string& DataTableAssetName() const { return m_DataTableAssetName; }
    const std::string& ErrorMessage() const { return m_ErrorMessage; }
    const std::any& UserData() const { return m_UserData; }

private:
    friend class DataTableComponent;
    std::string m_DataRowType;
    std::string m_DataTableName;
    std::string m_DataTableAssetName;
    std::string m_ErrorMessage;
    std::any m_UserData;
};

class DataTableComponent : public FrameworkComponent {
public:
    DataTableComponent(ResourceComponent& resource, EventPool& events) : m_Resource(resource), m_Events(events) {}

    // Makes row class T known by its full name.
    template <class T>
    void RegisterRowType(const std::string& fullName) {
        static_assert(std::is_base_of_v<DataRowBase, T>, "data rows derive from DataRowBase");
        m_RowTypes.insert_or_assign(
            fullName,
            RowType{typeid(T), [](std::string name) { return std::make_unique<DataTable<T>>(std::move(name)); },
                    [] { return std::make_unique<T>(); }});
    }
    bool HasRowType(const std::string& fullName) const { return m_RowTypes.count(fullName) != 0; }

    // Loads the asset as text; the outcome arrives as a success or failure event in a later update. A table
    // of the same row class and name in type that is already loaded fails the request.
    void LoadDataTable(const std::string& rowTypeName, const std::string& dataTableName, const std::string& nameInType,
                       const std::string& dataTableAssetName, int priority, std::any userData = {});

    // The table of row class T (and name in type), or null when none is loaded. The answer for the unnamed
    // table of T is remembered (per thread) until this component's set of tables changes.
    template <class T>
    const DataTable<T>* GetDataTable(const std::string& nameInType = {}) const {
        if (!nameInType.empty()) return static_cast<const DataTable<T>*>(FindTable(typeid(T), nameInType));
        thread_local RememberedTable remembered;
        if (remembered.Serial != m_Serial || remembered.Version != m_TablesVersion)
            remembered = {m_Serial, m_TablesVersion, FindTable(typeid(T), nameInType)};
        return static_cast<const DataTable<T>*>(remembered.Table);
    }
    template <class T>
    bool HasDataTable(const std::string& nameInType = {}) const {
        return GetDataTable<T>(nameInType) != nullptr;
    }

    void Shutdown() override {
        m_Tables.clear();
        ++m_TablesVersion;
    }

private:
    struct RowType {
        std::type_index Type;
        std::function<std::unique_ptr<DataTableBase>(std::string name)> MakeTable;
        DataTableBase::RowFactory MakeRow;
    };
    struct Request {
        std::string RowTypeName;
        std::string DataTableName;
        std::string NameInType;
        std::any UserData;
    };

    // A lookup answer of GetDataTable, good while Serial and Version are those of the component.
    struct RememberedTable {
        std::uint64_t Serial = 0;
        std::uint64_t Version = 0;
        const DataTableBase* Table = nullptr;
    };

    const DataTableBase* FindTable(std::type_index type, const std::string& nameInType) const {
        auto it = m_Tables.find({type, nameInType});
        return it == m_Tables.end() ? nullptr : it->second.get();
    }
    void OnLoaded(const Request& request, const std::string& assetName, const std::string& text, float duration);
    void FireFailure(const Request& request, const std::string& assetName, const std::string& errorMessage);

    ResourceComponent& m_Resource;
    EventPool& m_Events;
    std::map<std::string, RowType> m_RowTypes;
    std::map<std::pair<std::type_index, std::string>, std::unique_ptr<DataTableBase>> m_Tables;
    // Tells this component from every other one made in the process (never 0).
    const std::uint64_t m_Serial = ++s_Serials;
    // Bumped whenever a table is added or the tables are dropped.
    std::uint64_t m_TablesVersion = 1;
    inline static std::atomic<std::uint64_t> s_Serials{0};
};

}  // namespace framework
