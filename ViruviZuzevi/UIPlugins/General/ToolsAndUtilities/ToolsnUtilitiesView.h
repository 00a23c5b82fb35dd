#pragma once

#include "main/AbstractFeatureView.h"

#include <wx/button.h>

#include <vector>

class ScrolledArea;
class ToolsButtonPanel;

/// The Tools page: a tile for each tool that the server offers. Its buttons start the window's commands.
class ToolsnUtilitiesView : public AbstractFeatureView
{
public:
    ToolsnUtilitiesView(enumViewState state, Session* session, wxWindow* parent, int id);

    void Initialize() override;
    long Populate() override;
    void CreateDefaultView() override;

private:
    /// A tile and the column for its buttons.
    struct Tile
    {
        ToolsButtonPanel* panel;
        wxSizer* buttons;
        wxSizerItem* texts; ///< the room of the icon and the texts
    };

    bool HasCapability(const wxString& flag) const;
    bool OffersCalibration() const;

    void AddCalibrationTile();
    void AddTrayAlignmentTile();
    void AddBackupTile();
    void AddSystemRestoreTile();
    Tile AddTile(const wxString& icon, const wxString& title, const wxString& description,
                 int borders = wxLEFT | wxRIGHT | wxBOTTOM);
    wxButton* AddButton(const Tile& tile, int id, const wxString& label);
    /// A button that bears as much of the tile's title as fits, and all of it as its tooltip.
    wxButton* AddShortenedButton(const Tile& tile, int id);
    void GiveButtonsOneWidth();
    /// Wraps the descriptions so that each tile, with its buttons, fits the width of the page.
    void FitTilesToWidth();

    void BindCommand(int buttonId, const wxString& command);
    void OnCalibrate(wxCommandEvent& event);
    void OnBackupRestore(wxCommandEvent& event);

    const bool m_isCalibrator3;
    const bool m_isNewCalibrator;
    ScrolledArea* m_tiles = nullptr; ///< scrolls when the window is small
    std::vector<Tile> m_tileList;
    int m_descriptionWidth = 0;
    std::vector<wxButton*> m_buttons;
    wxButton* m_trayAlignmentButton = nullptr;
    wxButton* m_backupButton = nullptr;
};
