#pragma once

#include <orvane/managers/SpotColorsManager.h>

#include <wx/choice.h>
#include <wx/odcombo.h>
#include <wx/dialog.h>
#include <wx/radiobut.h>

#include <array>
#include <map>

class CustomChoiceBox;

/// "Define 2-Color Print Mapping": what each of two process colours prints as, another process colour or a
/// spot colour of a group. OK hands the two entries to the manager, which saves them when they changed.
class SpotColorsTwoColorDlg : public wxDialog
{
public:
    /// `outputProfileId` is the one for which colours, prefixes and suffixes are read.
    SpotColorsTwoColorDlg(wxWindow* parent, SpotColorsManager& manager, const wxString& outputProfileId, int id,
                          const wxString& title, const wxPoint& pos = wxDefaultPosition,
                          const wxSize& size = wxDefaultSize,
                          long style = wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX);

    /// The entries as the controls show them now, row 1 first.
    std::vector<ColorMapData> GetEditedMapping() const;

private:
    /// The controls and the state of one row.
    struct Row
    {
        wxChoice* process = nullptr;
        wxRadioButton* asProcess = nullptr;
        wxRadioButton* asSpot = nullptr;
        wxChoice* printAs = nullptr;
        CustomChoiceBox* group = nullptr;
        wxOwnerDrawnComboBox* name = nullptr;
        wxChoice* suffix = nullptr;

        wxString processColor;  ///< the process colour that the row maps
        wxString printAsColor;  ///< what its print-as list selects
        wxString excludedColor; ///< what its print-as list leaves out: the other row's print-as colour
    };

    void CreateDefaultView();
    wxWindow* CreateRow(size_t row);
    void PopulateData();
    void ShowEntry(size_t row, const ColorMapData& entry);

    /// The names of a group's colours, read from the manager once for the dialog.
    const wxArrayString& SwatchNames(const wxString& groupId);
    wxString PrefixOf(const wxString& groupId) const;
    wxArrayString SuffixesOf(const wxString& groupId) const;
    wxString GroupIdOf(size_t row) const;

    void ResetChoices(bool resetProcess);
    void EnableSpotLists(size_t row, bool enable);
    void RemovePrintAsSpotColors(size_t row);
    void ResetPrintAsSpotColors(size_t row);

    void OnProcessColorChanged(size_t row, const wxString& chosen);
    void OnPrintAsProcessColorChanged(size_t row, const wxString& chosen);
    void OnRBProcess(size_t row);
    void OnRBSpot(size_t row);
    void OnColorProfileChanged(size_t row);
    void OnOK(wxCommandEvent& event);

    SpotColorsManager& m_manager;
    const wxString m_outputProfileId;
    std::array<Row, 2> m_rows;
    std::map<wxString, wxArrayString> m_swatchNames; ///< by group id
};
