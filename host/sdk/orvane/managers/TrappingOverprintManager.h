#pragma once

#include <orvane/framework/FeatureManager.h>
#include <orvane/managers/ChangeConflict.h>

#include <cstdint>

/// A server's trapping: trap widths across and down the page in pixels, the colour reduction of each
/// colorant in per cent, the trap shape ("ELLIPSE", "DIAMOND" or "RECT"), which object types are trapped,
/// and whether the widths and the reductions are kept equal. Numbers travel as decimal text. The setters
/// stage values, which SaveToServer() writes. For the interface thread.
class TrappingOverprintManager : public FeatureManagerAbstract
{
public:
    static constexpr long Id = ManagerId::Trapping;
    /// What the events callback's data points to (an int32_t) when the settings have changed on the server.
    static constexpr int32_t SettingsChanged = 1;

    virtual wxString GetCRed() const = 0;
    virtual wxString GetMRed() const = 0;
    virtual wxString GetYRed() const = 0;
    virtual wxString GetKRed() const = 0;
    /// Across the page.
    virtual wxString GetTrapWidth() const = 0;
    /// Down the page.
    virtual wxString GetTrapHeight() const = 0;
    virtual bool IsAutoTrapEnabled() const = 0;
    virtual bool IsClrRedUniform() const = 0;
    virtual bool IsTrapWidUniform() const = 0;
    virtual bool GetTrapObjToImages() const = 0;
    virtual bool GetTrapImagesInternally() const = 0;
    virtual wxString GetTrapShape() const = 0;

    /// One default serves all four colorants.
    virtual wxString GetDefaultCRed() const = 0;
    virtual wxString GetDefaultTrapWidth() const = 0;
    virtual wxString GetDefaultTrapHeight() const = 0;
    virtual bool IsFactoryTrapEnabled() const = 0;
    virtual bool GetDefaultTrapClrRedUniform() const = 0;
    virtual bool GetDefaultTrapWidUniform() const = 0;
    virtual bool GetDefaultObjToImages() const = 0;
    virtual bool GetDefaultTrapInternally() const = 0;
    virtual wxString GetDefaultTrapShape() const = 0;

    virtual void SetCRed(const wxString& reduction) = 0;
    virtual void SetMRed(const wxString& reduction) = 0;
    virtual void SetYRed(const wxString& reduction) = 0;
    virtual void SetKRed(const wxString& reduction) = 0;
    virtual void SetTrapWidth(const wxString& width) = 0;
    virtual void SetTrapHeight(const wxString& height) = 0;
    virtual void SetClrRedUniform(bool uniform) = 0;
    virtual void SetTrapWidUniform(bool uniform) = 0;
    virtual void SetTrapObjToImages(bool trap) = 0;
    virtual void SetTrapImagesInternally(bool trap) = 0;
    virtual void SetTrapShape(const wxString& shape) = 0;
    /// Writes what is staged that differs from what was read, over what the server holds now: another
    /// operator's change of the other values stays.
    [[nodiscard]] virtual SaveAnswer SaveToServer() = 0;
    /// Forgets what was read, and reads the server's values again.
    virtual void ResetSession() = 0;
};
