#pragma once

#include "UIPlugins/Resources/SpotColors/Values/SpotColorValues.h"

#include <orvane/colour/LmICC.h>
#include <orvane/managers/SpotColorsManager.h>

#include <vector>

/// What a swatch list asks of the page that shows it: the spot-colour page or the speciality-colours page.
class SwatchListOwner
{
public:
    virtual ~SwatchListOwner() = default;

    /// Null until the page is filled.
    virtual SpotColorsManager* GetSpotColorsManager() const = 0;
    virtual bool IsViewReadOnly() const = 0;
    /// "CMYK", and a letter for each further colorant of the output profile, such as "CMYKOG".
    virtual wxString GetCurrentSelectedOutputProfileColorMode() = 0;
    /// Empty when none is chosen.
    virtual wxString GetCurrentSelectedOutputProfileID() const = 0;

    /// The swatch that is selected now, or none.
    virtual void OnSwatchSelected(stSwatch* swatch) = 0;
    /// The swatch list holds the selection, not the group list.
    virtual void SetSwatchListSelected() {}
    virtual void setSwatchesSelected(long count) { (void)count; }
    virtual void EnableDeleteBtn(bool enable) { (void)enable; }
    virtual void EnablePrintBtn(bool enable) { (void)enable; }
    virtual void UpdateNoOfColors(long count) = 0;
    virtual void UpdateModificationDate() = 0;

    // Colours on screen, for the spot-colour page. Without an output profile nothing is converted.

    /// A temporary copy of the output profile's file; empty when it cannot be had.
    virtual wxString GetExportedOutputProfilePath(const wxString& outputProfileId)
    {
        (void)outputProfileId;
        return {};
    }
    /// The Lab of colorants through an open output profile; false when there is none.
    virtual bool GetNColorLABConvertedValue(LmICCInstance* output, const NClr& colorants, float* lab)
    {
        (void)output, (void)colorants, (void)lab;
        return false;
    }
    /// The screen colour of a Lab colour; black without an output profile.
    virtual wxColour GetLabOriginalColor(const float* lab)
    {
        (void)lab;
        return *wxBLACK;
    }
    virtual bool IsMonitorCompensation() const { return false; }
    virtual wxColour GetICCConvertedColorForMC(const NClr& colorants, LmICCInstance* monitor,
                                               LmICCInstance* output)
    {
        (void)colorants, (void)monitor, (void)output;
        return {};
    }

    // Commands that the page carries out for the list

    /// Asks for the prefix and suffix of pasted names: wxID_ABORT when the server went meanwhile, else 0.
    virtual int GetPrefixAndSuffix(const wxString& outputProfileId, const wxString& groupId, wxString& prefix,
                                   wxString& suffix)
    {
        (void)outputProfileId, (void)groupId, (void)prefix, (void)suffix;
        return 0;
    }
    /// Prints the swatches, which stay the list's.
    virtual void OnSwatchPrint(const std::vector<stSwatch*>& swatches) { (void)swatches; }
    virtual bool CanPrint() const { return false; }
    /// The empty area's "Add Color": a spot colour, or a substitute colour.
    virtual void AddColorFromList(bool substitute) { (void)substitute; }
    virtual bool CanAddColor() const { return false; }
    /// Opens the dialog that edits a swatch of the listed group. wxID_OK when `swatch` holds new values.
    virtual int EditSwatchInDialog(stSwatch& swatch)
    {
        (void)swatch;
        return wxID_CANCEL;
    }
    virtual bool CanEditInDialog() const { return false; }
    /// Whether that dialog asks for the colour's name alone, as for a clear toner or a speciality colour.
    virtual bool EditsNameAlone() const { return false; }

    // Handing the colours to another application

    /// What names the server's session to the colour-profiling suite.
    virtual wxString ServerKey() const { return {}; }
    /// Before another application changes the server's colours: the page ends its session and stays
    /// disabled, since what it shows is no longer up to date.
    virtual void LeaveForOtherApplication() {}
};
