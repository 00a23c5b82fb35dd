/*
 * Finds log values by attribute name in two steps: JobLogNames turns the name into an index, and
 * JobLogInfo reads its value at that index. Entries can share one JobLogNames, so a lookup table
 * need not be built for each.
 */
#include <orvane/managers/AccountDataManager.h>

#include <functional>

size_t JobLogNames::Hash::operator()(const wxString& name) const
{
    return std::hash<std::wstring_view>()(std::wstring_view(name.wc_str(), name.length()));
}

JobLogNames::JobLogNames(std::vector<wxString> names) : m_names(std::move(names))
{
    // Of equal names the first wins, as emplace() leaves an existing key alone: with "a", "b",
    // "a", IndexOf("a") gives 0.
    for (int i = 0; i < std::ssize(m_names); ++i)
        m_index.emplace(m_names[i], i);
}

int JobLogNames::IndexOf(const wxString& name) const
{
    const auto found = m_index.find(name);
    return found == m_index.end() ? -1 : found->second;
}

JobLogNames::NumberOrder JobLogNames::OrderOf(int index) const
{
    return index >= 0 && index < std::ssize(m_orders) ? m_orders[index] : NumberOrder{};
}

void JobLogNames::SetOrderOf(int index, NumberOrder order)
{
    if (index < 0 || index >= std::ssize(m_names))
        return;
    // Empty until the first call gets here, which is why OrderOf() checks against the size of
    // m_orders.
    m_orders.resize(m_names.size());
    m_orders[index] = order;
}

JobLogInfo::JobLogInfo(std::shared_ptr<const JobLogNames> names, std::vector<JobAttribute> values,
                       std::vector<MediaRangeAttributes> mediaRanges)
    : m_names(std::move(names)), m_values(std::move(values)), m_mediaRanges(std::move(mediaRanges))
{
    // One value for each name: with 5 names and 3 values, indexes 3 and 4 give empty texts, not
    // null.
    m_values.resize(m_names->Names().size());
}

wxString JobLogInfo::GetDisplayValueString(const wxString& name) const
{
    const JobAttribute* attribute = GetJobAttribute(name);
    return attribute ? attribute->displayValue : wxString();
}

const JobAttribute* JobLogInfo::GetJobAttribute(const wxString& name) const
{
    return GetJobAttribute(m_names->IndexOf(name));
}

const JobAttribute* JobLogInfo::GetJobAttribute(int index) const
{
    return index >= 0 && index < std::ssize(m_values) ? &m_values[index] : nullptr;
}
