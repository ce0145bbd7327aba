// The browser, regression and logger panels as laid out.
#include "tests/app_layout/layout_probe.h"

namespace {

// Each row's spin must report its range and start value, then clamp a value set 1000 past either
// end back to that end: m_spinMaxD set to 11000 must read 10000, and set to -998 must read 2.
TEST(GuiFrameState, RegressionSpinsKeepTheirRangesAndStartValues)
{
    ProbePtr frame = NewProbe();
    const struct {
        wxSpinCtrl* spin;
        int minimum, maximum, value;
    } rows[] = {{frame->m_spinMinD, 1, 1000, 1},
                {frame->m_spinMaxD, 2, 10000, 100},
                {frame->m_spinConfidence, 50, 100, 95}};
    for (const auto& row : rows) {
        // The maximum is different in every row, so it names the failing spin in the output.
        SCOPED_TRACE(row.maximum);
        EXPECT_EQ(row.spin->GetMin(), row.minimum);
        EXPECT_EQ(row.spin->GetMax(), row.maximum);
        EXPECT_EQ(row.spin->GetValue(), row.value);
        row.spin->SetValue(row.maximum + 1000);
        EXPECT_EQ(row.spin->GetValue(), row.maximum);
        row.spin->SetValue(row.minimum - 1000);
        EXPECT_EQ(row.spin->GetValue(), row.minimum);
    }
}

// The title's own point size is the reference for the title alone; every other child of the
// regression panel must be at 8 points.
TEST(GuiFrameState, RegressionTextsExceptTheTitleUseTheSmallFont)
{
    ProbePtr frame = NewProbe();
    const int normalSize = frame->m_labelRegressionTitle->GetFont().GetPointSize();
    for (wxWindow* child : frame->m_panelRegression->GetChildren()) {
        // Static lines carry no text and are left out of the font check.
        if (dynamic_cast<wxStaticLine*>(child) != nullptr)
            continue;
        // The child's label names it in any failure message.
        SCOPED_TRACE(child->GetLabel().utf8_str().data());
        if (child == frame->m_labelRegressionTitle)
            EXPECT_EQ(child->GetFont().GetPointSize(), normalSize);
        else
            EXPECT_EQ(child->GetFont().GetPointSize(), 8);
    }
}

// Each field takes 32 characters and then one more. A field limited to 32 keeps 32, while the row
// with 33 expects the extra character to be kept.
TEST(GuiFrameState, NoteFiltersTakeThirtyTwoCharactersAndTheSerialFieldAny)
{
    ProbePtr frame = NewProbe();
    const struct {
        int id;
        size_t kept;
    } rows[] = {{1076, 32}, {1078, 32}, {1080, 33}};
    for (const auto& row : rows) {
        SCOPED_TRACE(row.id);
        wxTextCtrl* text = dynamic_cast<wxTextCtrl*>(Find(frame.get(), row.id));
        ASSERT_NE(text, nullptr);
        // WriteText inserts at the caret, which sits after this text, so the next write appends to
        // it.
        text->WriteText(wxString(wxT('7'), 32));
        EXPECT_EQ(text->GetValue().length(), 32u);
        // One more character: refused by a limited field.
        text->WriteText(wxT("8"));
        EXPECT_EQ(text->GetValue().length(), row.kept);
    }
}

TEST(GuiFrameState, BrowserAndRegressionPanelsTakeTabInTheOrderTheyShowTheirControls)
{
    ProbePtr frame = NewProbe();
    ProbeFrame& f = *frame;
    // The folder tree is made last but goes first.
    std::vector<wxWindow*> browser = {f.m_dirCtrl};
    // Every id from 1064 through 1080, in turn, must follow the folder tree, and the calendar
    // comes last. An id that is not found gives null, and ExpectTabOrder stops on that entry.
    for (int id = 1064; id <= 1080; ++id)
        browser.push_back(Find(&f, id));
    browser.push_back(f.m_calendar);
    ExpectTabOrder(f.m_panelBrowser, browser);

    ExpectTabOrder(f.m_panelRegression,
                   {f.m_checkCalcV, f.m_checkShowV, f.m_checkCalcL, f.m_checkShowL, f.m_checkCalcT,
                    f.m_checkShowT, f.m_spinMinD, f.m_spinMaxD, f.m_checkForceAB, f.m_textAB,
                    f.m_spinConfidence, f.m_textVelocity, f.m_buttonLeyData, f.m_buttonLeyCalc});
}

TEST(GuiFrameState, LoggerTextIsReadOnlyMultiLine)
{
    ProbePtr frame = NewProbe();
    wxTextCtrl* text = frame->m_textLogger;
    EXPECT_TRUE(text->IsMultiLine());
    EXPECT_FALSE(text->IsEditable());
    EXPECT_EQ(text->GetParent(), frame->m_panelLogger);
}

// A browser with no rows yet whose 13 columns can be widened but not moved, and whose rows and
// grid cannot be resized by dragging.
TEST(GuiFrameGrids, BrowserTableIsReadOnlyWithThirteenColumnsAndFixedHeight)
{
    ProbePtr frame = NewProbe();
    wxGrid* grid = frame->m_gridBrowser;
    EXPECT_EQ(grid->GetNumberRows(), 0);
    EXPECT_EQ(grid->GetNumberCols(), 13);
    EXPECT_FALSE(grid->IsEditable());
    EXPECT_EQ(grid->GetSelectionMode(), wxGrid::wxGridSelectCells);
    EXPECT_EQ(grid->GetColLabelSize(), 30);
    EXPECT_EQ(grid->GetRowLabelSize(), 80);
    EXPECT_FALSE(grid->CanDragColMove());
    EXPECT_TRUE(grid->CanDragColSize(0));
    EXPECT_FALSE(grid->CanDragRowSize(0));
    EXPECT_FALSE(grid->CanDragGridSize());
    EXPECT_EQ(grid->GetLabelFont().GetPointSize(), 8);
    // Equal minimum and maximum heights hold the grid at exactly 400 pixels, whatever the sizer
    // offers.
    EXPECT_EQ(grid->GetMinSize().GetHeight(), 400);
    EXPECT_EQ(grid->GetMaxSize().GetHeight(), 400);
    int horizontal = 0, vertical = 0;
    grid->GetDefaultCellAlignment(&horizontal, &vertical);
    EXPECT_EQ(horizontal, wxALIGN_LEFT);
    EXPECT_EQ(vertical, wxALIGN_TOP);
    // Auto-sized to their labels, which also became their minimum widths.
    for (int column = 0; column < 13; ++column) {
        EXPECT_GT(grid->GetColSize(column), 0) << column;
        // MinimalWidth reads the protected minimum; if it equals the current width, no column can
        // be narrowed below its label.
        EXPECT_EQ(MinimalWidth(grid, column), grid->GetColSize(column)) << column;
    }
}

TEST(GuiFrameGrids, FolderTreeHasAFixedSizeAndNoStartFolder)
{
    ProbePtr frame = NewProbe();
    wxGenericDirCtrl* tree = frame->m_dirCtrl;
    EXPECT_EQ(tree->GetParent(), frame->m_panelBrowser);
    EXPECT_EQ(tree->GetMinSize(), wxSize(250, 400));
    EXPECT_EQ(tree->GetMaxSize(), wxSize(250, 400));
    // wxDIRCTRL_DIR_ONLY lists folders without their files.
    EXPECT_TRUE(tree->HasFlag(wxDIRCTRL_DIR_ONLY));
    EXPECT_FALSE(tree->GetShowHidden());
    EXPECT_EQ(tree->GetName(), wxString("treeCtrl"));
}

// Built with the plain constructor instead of NewProbe, so no folder tree exists until
// CreateFolderTree is called.
TEST(GuiFrameGrids, FolderTreeIsMadeOnceAndOnlyWhenAskedFor)
{
    ProbePtr frame(new ProbeFrame);
    EXPECT_EQ(frame->m_dirCtrl, nullptr);
    // Its place keeps the tree's size, so the panel does not change shape.
    frame->m_panelBrowser->Fit();
    const wxSize before = frame->m_panelBrowser->GetSize();
    frame->CreateFolderTree();
    wxGenericDirCtrl* tree = frame->m_dirCtrl;
    ASSERT_NE(tree, nullptr);
    // A second call must keep the tree already made instead of making another.
    frame->CreateFolderTree();
    EXPECT_EQ(frame->m_dirCtrl, tree);
    frame->m_panelBrowser->Fit();
    // The panel's fitted size must be the same before and after the tree is inserted.
    EXPECT_EQ(frame->m_panelBrowser->GetSize(), before);
}

TEST(GuiFrameGrids, CalendarOpensOnToday)
{
    ProbePtr frame = NewProbe();
    EXPECT_EQ(frame->m_calendar->GetParent(), frame->m_panelBrowser);
    // IsSameDate compares only the date part, so the calendar's time of day does not matter.
    EXPECT_TRUE(frame->m_calendar->GetDate().IsSameDate(wxDateTime::Today()));
}

}  // namespace
