/*
 * Shows a frame, paints a bitmap red through a memory DC and checks that one pixel reads back red.
 */
#include <gtest/gtest.h>
#include <wx/dcmemory.h>
#include <wx/frame.h>
TEST(Probe, Window) {
  wxFrame* f = new wxFrame(nullptr, wxID_ANY, "x");
  f->Show();
  wxBitmap bmp(20, 20);
  wxMemoryDC dc(bmp);
  dc.SetBackground(*wxRED_BRUSH); dc.Clear();
  dc.SelectObject(wxNullBitmap);
  wxImage img = bmp.ConvertToImage();
  EXPECT_EQ(img.GetRed(5,5), 255);
  f->Destroy();
}
