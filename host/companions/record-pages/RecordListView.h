#pragma once

#include "main/AbstractFeatureView.h"

#include <wx/dataview.h>

class wxStaticText;

/// A page that lists the records of its sibling's manager, for reading. It is the device center's kind of
/// page, which is all that the sibling takes from the device center.
class RecordListView : public AbstractFeatureView
{
public:
    using AbstractFeatureView::AbstractFeatureView;

    void CreateDefaultView() override;
    long Populate() override;

private:
    wxString Title() const;

    wxStaticText* m_title = nullptr;
    wxStaticText* m_count = nullptr;
    wxDataViewListCtrl* m_list = nullptr;
};
