#pragma once

#include "main/AbstractFeatureView.h"

#include <wx/dataview.h>

class DCToolBar;

/// A page that lists the records of its sub-tab's manager, for reading.
class RecordListView : public AbstractFeatureView
{
public:
    using AbstractFeatureView::AbstractFeatureView;

    void CreateDefaultView() override;
    long Populate() override;

private:
    wxString Title() const;

    DCToolBar* m_header = nullptr;
    wxDataViewListCtrl* m_list = nullptr;
};
