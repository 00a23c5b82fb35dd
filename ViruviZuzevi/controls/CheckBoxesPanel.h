#pragma once

#include "controls/AccessibleControls.h"

#include <wx/scrolwin.h>

#include <array>
#include <vector>

/// The flags of the backup categories, in the order of their names.
inline constexpr std::array<unsigned, 11> CategoryIndex{1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024};

/// The flag of the category at a position; 0 beyond the table.
constexpr unsigned CategoryAt(size_t position)
{
    return position < CategoryIndex.size() ? CategoryIndex[position] : 0;
}

/// A white, scrolling column of check boxes, one for each backup category.
class CheckBoxesPanel : public wxScrolledWindow
{
public:
    /// In this mode the check box of PreselectedCategory has that flag as its window id.
    static constexpr int PreselectMode = 2;
    static constexpr unsigned PreselectedCategory = 512;
    /// The category with a note under it.
    static constexpr unsigned AnnotatedCategory = 16;

    CheckBoxesPanel(wxWindow* parent, const wxArrayString& labels, int mode, wxWindowID id = wxID_ANY,
                    const wxPoint& pos = wxDefaultPosition, const wxSize& size = wxDefaultSize,
                    long style = wxVSCROLL);

    /// In the order of the labels.
    const std::vector<AUTLCheckBox*>& GetCheckBoxes() const { return m_checkBoxes; }
    /// The note under the box of AnnotatedCategory; null without that box.
    wxWindow* GetNote() const { return m_note; }
    /// The height that shows every row whole, or as many whole rows as `room` holds when it holds fewer.
    int HeightWithin(int room) const;
    /// Switches scrolling on while the panel is lower than its content, and off again.
    void UpdateUI();

private:
    wxWindow* CreateNote();

    std::vector<AUTLCheckBox*> m_checkBoxes;
    wxWindow* m_note = nullptr;
    bool m_scrolling = false;
};
