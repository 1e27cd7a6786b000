#pragma once
// What the printers that print into files share: no windows (their Print and Page Setup
// dialogs accept what they are preset with, nobody presses Abort), a fixed resolution and a
// paper size turned by the orientation.

#include "platform/printer.h"

namespace velmora::qt {

class FilePrinter : public Printer {
public:
    bool printDialog(PrintRequest&) override { return true; }
    bool pageSetupDialog(PageSetup&) override { return true; }
    bool hasDevice() const override { return true; }

    void setOrientation(Orientation orientation) override { orientation_ = orientation; }
    int dpiX() const override { return resolution_; }
    int dpiY() const override { return resolution_; }
    Size pageSize() const override {
        const Size portrait{paper_.width * resolution_ / 1000, paper_.height * resolution_ / 1000};
        return orientation_ == Orientation::Portrait ? portrait
                                                     : Size{portrait.height, portrait.width};
    }

    bool showAbortDialog(const std::string&) override { return true; }
    bool abortRequested() override { return false; }
    void closeAbortDialog() override {}

protected:
    // `paper` in thousandths of an inch, portrait.
    FilePrinter(int resolution, Size paper) : resolution_(resolution), paper_(paper) {}

    int resolution() const { return resolution_; }
    Size paper() const { return paper_; }
    Orientation orientation() const { return orientation_; }

private:
    int resolution_;
    Size paper_;
    Orientation orientation_ = Orientation::Portrait;
};

} // namespace velmora::qt
