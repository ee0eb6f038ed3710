// The shared accept-and-Cancel row: names, captions, which button Enter presses, and pictures
// that fall back to the style's own when the program's are not compiled in.
#include "core/ui/dialog_buttons.h"

#include <QPushButton>
#include <QVBoxLayout>
#include <QWidget>

#include <gtest/gtest.h>

namespace qarn::core {
namespace {

TEST(DialogButtons, RowNamesCaptionsDefaultAndPictures)
{
    struct Case {
        const char* caption;
        const char* name;
        bool acceptIsDefault;
    };
    const Case cases[] = {{"&OK", "btnOK", true}, {"&Save", "btnSave", true}, {"&OK", "btnOK", false}};
    for (const Case& c : cases) {
        QWidget dialog;
        auto* layout = new QVBoxLayout(&dialog);
        TDialogButtonOptions options;
        options.acceptCaption = QString::fromLatin1(c.caption);
        options.acceptName = QString::fromLatin1(c.name);
        options.acceptIsDefault = c.acceptIsDefault;
        const TDialogButtonRow row = AddDialogButtonRow(&dialog, layout, options);
        EXPECT_EQ(row.accept->text(), QString::fromLatin1(c.caption));
        EXPECT_EQ(row.accept->objectName(), QString::fromLatin1(c.name));
        EXPECT_EQ(row.cancel->text(), QStringLiteral("&Cancel"));
        EXPECT_EQ(row.cancel->objectName(), QStringLiteral("btnCancel"));
        EXPECT_EQ(row.accept->isDefault(), c.acceptIsDefault) << c.name;
        EXPECT_EQ(row.cancel->isDefault(), !c.acceptIsDefault) << c.name;
        EXPECT_FALSE((c.acceptIsDefault ? row.cancel : row.accept)->autoDefault()) << "only one button answers Enter";
        EXPECT_FALSE(row.accept->icon().isNull()) << "no program pictures here: the style's stand-in";
        EXPECT_EQ(dialog.findChild<QPushButton*>(QString::fromLatin1(c.name)), row.accept);
    }
}

} // namespace
} // namespace qarn::core
