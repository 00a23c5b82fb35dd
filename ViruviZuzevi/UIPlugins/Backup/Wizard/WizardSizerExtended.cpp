/*
 * Gives the wizard's page area one size that fits the pages chained together, and stretches the
 * current page over it. Sizes are merged per axis: least sizes of 400x300 and 350x500 give
 * 400x500.
 */
#include "UIPlugins/Backup/Wizard/WizardSizerExtended.h"

#include "UIPlugins/Backup/Wizard/BackupRestoreWizard.h"

#include <set>

wxSize wxWizardSizerExtended::CalcMin()
{
    return m_owner.GetPageSize();
}

void wxWizardSizerExtended::RecalcSizes()
{
    if (wxWizardPage* page = m_owner.GetCurrentPage())
        page->SetSize(wxRect(m_position, m_size), wxSIZE_AUTO);
}

wxSize wxWizardSizerExtended::GetMaxChildSize()
{
    wxSize size;
    for (wxSizerItem* item : GetChildren())
    {
        size.IncTo(item->CalcMin());
        size.IncTo(SiblingSize(item));
    }
    if (m_frozen)
    {
        wxASSERT_MSG(m_childSize.x >= size.x && m_childSize.y >= size.y,
                     "Size changed in BackupRestoreWizard::GetPageAreaSizer()after RunWizard().\n"
                     "Did you forget to call GetSizer()->Fit(this) for some page?");
        return m_childSize;
    }
    // The first call after the wizard has started still measures and stores, then freezes; later
    // calls measure only for the assertion and return the stored size.
    m_childSize = size;
    m_frozen = m_owner.IsStarted();
    return size;
}

wxSize wxWizardSizerExtended::SiblingSize(wxSizerItem* item) const
{
    wxSize size;
    auto* page = item->IsWindow() ? wxDynamicCast(item->GetWindow(), wxWizardPage) : nullptr;
    if (!page)
        return size;
    // A chain has no loop, but guard against one all the same.
    std::set<const wxWizardPage*> seen{page};
    // The insert fails on a page already seen, which ends the walk; pages without a sizer add
    // nothing.
    for (wxWizardPage* next = page->GetNext(); next && seen.insert(next).second; next = next->GetNext())
        if (const wxSizer* sizer = next->GetSizer())
            size.IncTo(const_cast<wxSizer*>(sizer)->GetMinSize());
    return size;
}
