#pragma once

namespace kalvurem {

class CommonDialog;
class Dialogs;
class League;

// The two ways to save the result file. The disk picture asks first; "Save result" shows
// the save dialog first, which only confirms or cancels: whatever is chosen in it, both
// write the file named after the tournament, with ".kve" behind it, into the start-up
// folder, and the report names that file.
class ResultSaving
{
public:
    ResultSaving(League& league, Dialogs& dialogs, CommonDialog& commonDialog);

    // The click on the disk picture.
    void savePictureClicked();
    // "Save result" from the File menu or Ctrl+S.
    void saveResultChosen();

private:
    League& league_;
    Dialogs& dialogs_;
    // The main window's common dialog: what this sets on it stays for its next use.
    CommonDialog& CommonDialog1;
};

} // namespace kalvurem
