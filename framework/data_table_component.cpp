// Load requests of the data-table service and the events that report them.
#include "framework/data_table_component.h"

namespace framework {

// Turns a load request into a stored table and one event. The request is kept in shared storage
// while the asset loads; then OnLoaded finds the row class, parses the text and stores the table,
// while a load error goes straight to FireFailure. OnLoaded sends its own errors through
// FireFailure too, so both kinds reach listeners in the same form.
void DataTableComponent::LoadDataTable(const std::string& rowTypeName, const std::string& dataTableName,
                                       const std::string& nameInType, const std::string& dataTableAssetName,
                                       int priority, std::any userData) {
    auto request = std::make_shared<Request>(Request{rowTypeName, dataTableName, nameInType, std::move(userData)});
    m_Resource.LoadAsset(
        dataTableAssetName, AssetKind::Text, priority,
        {[this, request](const std::string& assetName, const std::any& asset, float duration, const std::any&) {
             OnLoaded(*request, assetName, std::any_cast<const std::string&>(asset), duration);
         },
         [this, request](const std::string& assetName, LoadResourceStatus, const std::string& errorText,
                         const std::any&) { FireFailure(*request, assetName, errorText); }});
}

void DataTableComponent::OnLoaded(const Request& request, const std::string& assetName, const std::string& text,
                                  float duration) {
    auto rowType = m_RowTypes.find(request.RowTypeName);
    if (rowType == m_RowTypes.end())
        return FireFailure(request, assetName, "Can not find data row type '" + request.RowTypeName + "'.");
    // Tables are keyed by the row class itself, not by its registered name or the table name. The
    // check runs when the asset arrives, so of two overlapping requests for one key the first to
    // be parsed wins and the other fails.
    auto key = std::make_pair(rowType->second.Type, request.NameInType);
    if (m_Tables.count(key))
        return FireFailure(request, assetName, "Data table '" + request.DataTableName + "' is already loaded.");

    std::unique_ptr<DataTableBase> table = rowType->second.MakeTable(request.DataTableName);
    // The table is still local here; a parse error destroys it on return and m_Tables is
    // untouched.
    std::string error = table->Parse(assetName, text, request.UserData, rowType->second.MakeRow);
    if (!error.empty()) return FireFailure(request, assetName, error);
    m_Tables.emplace(key, std::move(table));
    // Makes GetDataTable look again; otherwise a remembered null would hide the new table.
    ++m_TablesVersion;

    // Fired after the table is stored, so a handler can already get it.
    auto* e = ReferencePool::Acquire<LoadDataTableSuccessEventArgs>();
    e->m_DataRowType = request.RowTypeName;
    e->m_DataTableName = request.DataTableName;
    e->m_DataTableAssetName = assetName;
    e->m_Duration = duration;
    e->m_UserData = request.UserData;
    m_Events.Fire(this, e);
}

void DataTableComponent::FireFailure(const Request& request, const std::string& assetName,
                                     const std::string& errorMessage) {
    auto* e = ReferencePool::Acquire<LoadDataTableFailureEventArgs>();
    e->m_DataRowType = request.RowTypeName;
    e->m_DataTableName = request.DataTableName;
    e->m_DataTableAssetName = assetName;
    e->m_ErrorMessage = errorMessage;
    e->m_UserData = request.UserData;
    m_Events.Fire(this, e);
}

}  // namespace framework
