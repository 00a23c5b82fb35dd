/*
 * Serves the trapping settings, one key of the document for each value. The getters read the
 * current or the factory copy, while the setters change only the staged one, so a new value is not
 * seen through a getter until SaveToServer() has succeeded. When another operator has saved in the
 * meantime, Goes() decides whether the mix of both operators' changes keeps the rules for uniform
 * values.
 */
#pragma once

#include "server/managers/colorsetup/SimulatedSettings.h"

#include <orvane/managers/TrappingOverprintManager.h>

/// Over the document "trapping", with its factory values in "trappingFactory".
class SimulatedTrapping : public SimulatedSettings<TrappingOverprintManager>
{
public:
    explicit SimulatedTrapping(HalvoServer& server)
        : SimulatedSettings(server, "trapping", "Trapping", SettingsChanged)
    {
    }

    // Current() returns a copy of the whole document, taken under the lock. Two getters called in
    // a row may therefore see different documents if a load or a save comes between them.
    wxString GetCRed() const override { return Text(Current(), "cyanReduction"); }
    wxString GetMRed() const override { return Text(Current(), "magentaReduction"); }
    wxString GetYRed() const override { return Text(Current(), "yellowReduction"); }
    wxString GetKRed() const override { return Text(Current(), "blackReduction"); }
    wxString GetTrapWidth() const override { return Text(Current(), "width"); }
    wxString GetTrapHeight() const override { return Text(Current(), "height"); }
    bool IsAutoTrapEnabled() const override { return Current()["autoTrap"].asBool(); }
    bool IsClrRedUniform() const override { return Current()["reductionsUniform"].asBool(); }
    bool IsTrapWidUniform() const override { return Current()["widthsUniform"].asBool(); }
    bool GetTrapObjToImages() const override { return Current()["objectsToImages"].asBool(); }
    bool GetTrapImagesInternally() const override { return Current()["imagesInternally"].asBool(); }
    wxString GetTrapShape() const override { return Text(Current(), "shape"); }

    // The factory document has one reduction for the four colours, while the current one has a key
    // for each.
    wxString GetDefaultCRed() const override { return Text(Factory(), "reduction"); }
    wxString GetDefaultTrapWidth() const override { return Text(Factory(), "width"); }
    wxString GetDefaultTrapHeight() const override { return Text(Factory(), "height"); }
    bool IsFactoryTrapEnabled() const override { return Factory()["autoTrap"].asBool(); }
    bool GetDefaultTrapClrRedUniform() const override { return Factory()["reductionsUniform"].asBool(); }
    bool GetDefaultTrapWidUniform() const override { return Factory()["widthsUniform"].asBool(); }
    bool GetDefaultObjToImages() const override { return Factory()["objectsToImages"].asBool(); }
    bool GetDefaultTrapInternally() const override { return Factory()["imagesInternally"].asBool(); }
    wxString GetDefaultTrapShape() const override { return Text(Factory(), "shape"); }

    // Changes this colour alone, even while the reductions are uniform. The other three have to be
    // set by their own calls.
    void SetCRed(const wxString& reduction) override { Set("cyanReduction", JsonOf(reduction)); }
    void SetMRed(const wxString& reduction) override { Set("magentaReduction", JsonOf(reduction)); }
    void SetYRed(const wxString& reduction) override { Set("yellowReduction", JsonOf(reduction)); }
    void SetKRed(const wxString& reduction) override { Set("blackReduction", JsonOf(reduction)); }
    void SetTrapWidth(const wxString& width) override { Set("width", JsonOf(width)); }
    void SetTrapHeight(const wxString& height) override { Set("height", JsonOf(height)); }
    // Stages only the flag; the four reductions keep their staged values. SetTrapWidUniform() does
    // the same for the width and height.
    void SetClrRedUniform(bool uniform) override { Set("reductionsUniform", uniform); }
    void SetTrapWidUniform(bool uniform) override { Set("widthsUniform", uniform); }
    void SetTrapObjToImages(bool trap) override { Set("objectsToImages", trap); }
    void SetTrapImagesInternally(bool trap) override { Set("imagesInternally", trap); }
    void SetTrapShape(const wxString& shape) override { Set("shape", JsonOf(shape)); }
    SaveAnswer SaveToServer() override { return Save(); }
    void ResetSession() override { Load(); }

private:
    static wxString Text(const Json::Value& document, const char* key) { return TextOf(document[key]); }
    /// Widths that are kept equal are equal, and so are reductions.
    bool Goes(const Json::Value& document, const Json::Value&, const Json::Value&) const override
    {
        // Say width and height are both 2 and this operator stages widthsUniform. If another has
        // meanwhile saved a height of 3, the merge is uniform with 2 and 3, and the save is
        // answered with ChangedByAnotherOperator.
        const bool widths = !document["widthsUniform"].asBool() || document["width"] == document["height"];
        const Json::Value& cyan = document["cyanReduction"];
        // Comparing the other three with cyan is enough to show that all four are equal.
        return widths && (!document["reductionsUniform"].asBool() ||
                          (document["magentaReduction"] == cyan && document["yellowReduction"] == cyan &&
                           document["blackReduction"] == cyan));
    }
    void Set(const char* key, const Json::Value& value)
    {
        // Stage() runs the edit under the lock, so a setter does not collide with a save that is
        // replacing the staged document.
        Stage([&](Json::Value& document) { document[key] = value; });
    }

    void Load() override
    {
        // This drops the staged changes too, which is what makes ResetSession() a reset.
        ReadCurrent();
        ReadFactory();
    }
};
