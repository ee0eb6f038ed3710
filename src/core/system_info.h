// The system-information text that goes into backup archives, and its parts: computer and user
// names, local address, processor, memory and operating-system names.
#pragma once

#include <QSize>
#include <QString>

#include <functional>

namespace qarn::core {

QString GetComputerNameText();
// Trimmed; "Error: " and the system's message when it cannot be read.
QString GetWindowsUserName();
// The first IPv4 address of the host's name that is not a loopback one (else the first);
// empty when it has none.
QString GetLocalIPAddress();
QString GetProcessorName();
// "%dMHz", or "Unavailable".
QString GetProcessorSpeed();
// -1 "Unknown", 0 "Windows 95" ... 7 "Vista": the kind of a version record.
int WindowsVersionKindOf(bool platform9x, int major, int minor, const QString& servicePack);
// On this platform there is no such record: always -1.
int GetWindowsVersionKind();
QString WindowsVersionName(int kind);
QString GetWindowsVersionName();
// The operating system's own name, for the report.
QString GetOperatingSystemName();
QString GetMemoryInfoText();
// Bytes 32..121 as characters, every other byte as " $" and two hexadecimal digits.
QString BytesToPrintable(const QByteArray& bytes, int count);
// Flag 1: registered owner (none here); 2: processor record; 8: fixed disks.
QString GetRegisteredOwnerText(int flags);
// The screen size comes from the user interface, which installs this provider.
void SetScreenSizeProvider(std::function<QSize()> provider);
QString GetSystemInfoText();

} // namespace qarn::core
