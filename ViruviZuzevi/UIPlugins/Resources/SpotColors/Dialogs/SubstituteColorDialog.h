#pragma once

#include "UIPlugins/Resources/SpotColors/Values/SubstituteColor.h"

#include <wx/dialog.h>

#include <array>

class CustomCNTextCtrl;
class wxButton;
class wxRadioButton;
class wxStaticText;

/// What the substitute colour dialog asks of the spot-colour page.
class SubstituteColorServices
{
public:
    virtual ~SubstituteColorServices() = default;

    virtual bool IsPressRGB() const = 0;
    /// The name, or a form of it that no other colour of the group has.
    virtual wxString GetUniqueColorName(const wxString& name) const = 0;
    /// Opens the colour dialog on the converted colour, printing under `substituteName`. 1 with `result`
    /// filled after OK, 0 after Cancel, wxID_ABORT when the server has gone.
    virtual int EditSubstituteDlg(const NClr& original, const NClr& converted, const float* lab,
                                  const int64_t* lab16, const float* convertedLab, const wxString& substituteName,
                                  stSwatch& result) = 0;
};

/// Creates and edits a substitute colour: the original colour as CMYK percentages, RGB device codes or RGB
/// percentages, and a tolerance, all of which its name carries; and the converted colour that prints for it.
class SpotColorsNewSubsColorDialog : public wxDialog
{
public:
    SpotColorsNewSubsColorDialog(wxWindow* parent, SubstituteColorServices& services, const wxString& colorants,
                                 int id, const wxString& title, const wxPoint& pos = wxDefaultPosition,
                                 const wxSize& size = wxDefaultSize, long style = wxDEFAULT_DIALOG_STYLE);

    /// Prepares an edit of the colour of that name.
    void SetRBIndex(const wxString& name);
    void SetCMYKNValue(const NClr& converted);
    void SetLABValue(const float* lab, const int64_t* lab16);
    void SetLABConvertedValue(const float* lab);

    void GetSwatch(stSwatch* swatch);
    wxString GetSubsColorName();
    int GetMode() const { return m_mode; }

private:
    enum Ids
    {
        CmykRadio = 252,
        RgbPercentRadio = 253,
        RgbCodeRadio = 254,
        SmallRadio = 255,
        LargeRadio = 256,
        FirstValueBox = 257,
        EditButton = 261
    };
    static constexpr size_t ValueCount = 4;

    void CreateDefaultView();
    wxWindow* CreateCMYKRGBPanel();
    void SelectMode(int mode);
    size_t ShownValues() const { return m_mode == SubstituteOriginalColor::CmykPercent ? 4 : 3; }
    void SetOkButtonStatus();
    void SetConvertedColor();
    void UpdateOnKillFocus(int id);
    void UpdateFocusedBox();

    void OnTextChanged(size_t index);
    void OnEdit(wxCommandEvent& event);
    void OnOK(wxCommandEvent& event);

    SubstituteColorServices& m_services;
    const wxString m_colorants;
    const bool m_isNew;
    const bool m_isEdit;
    int m_mode = SubstituteOriginalColor::CmykPercent;
    NClr m_converted;
    std::array<wxStaticText*, ValueCount> m_labels{};
    std::array<wxStaticText*, ValueCount> m_percentSigns{};
    std::array<CustomCNTextCtrl*, ValueCount> m_boxes{};
    std::array<wxString, ValueCount> m_values;
    std::vector<wxStaticText*> m_convertedLines;
    std::array<float, 3> m_lab{};
    std::array<int64_t, 3> m_lab16{};
    std::array<float, 3> m_convertedLab{};
    wxRadioButton* m_cmyk = nullptr;
    wxRadioButton* m_rgbCode = nullptr;
    wxRadioButton* m_rgbPercent = nullptr;
    wxRadioButton* m_small = nullptr;
    wxRadioButton* m_large = nullptr;
    wxButton* m_ok = nullptr;
    wxButton* m_cancel = nullptr;
    wxButton* m_edit = nullptr;
    wxWindow* m_convertedColumn = nullptr;
    wxString m_originalName;
    bool m_edited = false;
};
