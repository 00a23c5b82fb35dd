#include "UIPlugins/Resources/Profiles/Flows/RenameFlow.h"

#include "UIPlugins/Resources/Profiles/Rules/Descriptions.h"

namespace
{

constexpr int DescriptionColumn = 1;

} // namespace

bool RenameFlow::MayStart(int column) const
{
    const auto profile = m_rows.FirstSelected();
    return profile && !profile->record->IsLocked() && column == DescriptionColumn;
}

bool RenameFlow::Finish(const wxString& text)
{
    const auto profile = m_rows.FirstSelected();
    if (!profile || text.empty() || text == profile->record->GetDisplayName())
        return true;

    LocaleDescriptions descriptions = profile->record->icc4Descriptions;
    if (descriptions.contains(InterfaceLocale()))
        descriptions[InterfaceLocale()] = text;
    const DescriptionLists lists(descriptions);
    ProfilesManager& manager = m_rows.Manager();
    const long row = m_rows.RowOf(*profile);
    const long status = profile->record->IsVersion4()
                            ? manager.RenameProfile2(profile->kind, row, lists.locales, lists.descriptions,
                                                     profile->record->icc4Descriptions)
                            : manager.RenameProfile(profile->kind, row, text);
    if (status == 0)
    {
        m_rows.UpdateDetails(profile->record);
        return true;
    }
    m_rows.ReportError(status == ChangedByAnotherOperator
                           ? wxString::Format(_("\"%s\" could not be renamed: another operator changed its "
                                                "description meanwhile. The list now shows it as the server holds it."),
                                              profile->record->GetDisplayName())
                           : wxString::Format(_("\"%s\" could not be renamed."), profile->record->GetDisplayName()));
    return false;
}
