#pragma once

#include "UIPlugins/ColorSetup/Halftone/DotShapePreviewPanel.h"

#include <wx/choice.h>
#include <wx/dialog.h>
#include <wx/slider.h>
#include <wx/textctrl.h>

#include <cstdint>
#include <map>
#include <vector>

class HalfToneManager;

/// "Edit Dot Shape": the operator writes the PostScript spot function of one halftone screen, starting from
/// a template if they like, and sees the dot that it makes at the coverage of the slider. OK stores the
/// function and ends the dialog with the index of the template chosen; Cancel stores nothing.
class DotShapeEditDialog : public wxDialog
{
public:
    DotShapeEditDialog(wxWindow* parent, wxWindowID id, const wxString& title);

    /// Builds the dialog and loads the function of the screen's own shape. Nothing without a manager.
    void Initialize(HalfToneManager* manager, int screen);

    int GetSelectedShapeId() const { return m_shape->GetSelection(); }
    wxString GetDotShapePS() const { return m_acceptedFunction; }
    /// The coverage shown, 0 to 100 per cent.
    int Coverage() const { return m_slider->GetValue(); }
    /// Shows the preview of another coverage: it only looks the picture up.
    void ShowCoverage(int coverage);

private:
    void Build();
    /// Shows `function` and its previews when it is valid; an invalid one is reported and changes nothing.
    bool InitialisePreviewPanel(const wxString& function);
    bool ValidateDotFunc(const wxString& function);
    void PaintPreviewPanel();

    void OnShape(wxCommandEvent& event);
    void OnPreview(wxCommandEvent&);
    void OnSliderMoved(wxCommandEvent&);
    void OnOK(wxCommandEvent&);
    void OnCancel(wxCommandEvent&);

    /// The preview of each coverage's threshold.
    std::map<int, DotShapePreview> m_previews;
    DotShapePreviewPanel* m_preview = nullptr;
    HalfToneManager* m_manager = nullptr;
    int m_screen = 0;
    std::vector<uint8_t> m_thresholds;
    wxString m_acceptedFunction;
    wxSlider* m_slider = nullptr;
    wxChoice* m_shape = nullptr;
    wxTextCtrl* m_function = nullptr;
};
