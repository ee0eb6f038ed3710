// The support databases the program ships (phrase books, report templates, asset allocation):
// the build step that makes one from source files, and its installed copy in the program-data
// folder. A build step fills a new dialect-3 UTF-8 database under a temporary name and moves it
// into place only when filling succeeded, so a failed step never leaves a half-made file behind.
#pragma once

#include <QFileDevice>
#include <QString>

#include <functional>

namespace qarn::db {

class TDBConnection;

// Returns 0 when the file is in place; 1 after a message on standard error. The fill function
// reports failure by returning false (after its own message) or by throwing EQARNError.
int BuildSupportDatabaseFile(const QString& output, const std::function<bool(TDBConnection&)>& fill);

// The file beside an installed copy that names the shipped build it was copied from.
QString SupportDatabaseStampPath(const QString& installedPath);

// Puts the support database the installation ships (core::ShippedDataFile) into the program-data folder: copied when it is not there
// yet (with those permissions), and replaced when the program ships another build than the copy
// came from, which is how new templates and wording reach an installation after an upgrade.
// Only for databases that hold nothing the adviser made, and only before anything connects: a
// copy that is still open, or that cannot be replaced, stays as it is (one line in the log).
// Returns the installed file's path; throws EQARNError, naming the database by its description
// ("phrase-book database"), when there is neither a copy nor a shipped one, or copying fails.
QString InstallSupportDatabaseFile(const QString& programDataDir, const QString& fileName, const QString& builtPath,
                                   const QString& description,
                                   QFileDevice::Permissions permissions = QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                                          QFileDevice::ReadGroup | QFileDevice::WriteGroup);

} // namespace qarn::db
