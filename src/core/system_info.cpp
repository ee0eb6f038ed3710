// System-information text.
#include "core/system_info.h"

#include "core/errors.h"
#include "core/exception_class_name.h"
#include "core/file_helpers.h"
#include "core/format.h"
#include "core/startup_hooks.h"

#include <QFile>
#include <QStorageInfo>
#include <QSysInfo>

#include <arpa/inet.h>
#include <pwd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <cstring>
#include <exception>
#include <netdb.h>
#include <typeinfo>

namespace qarn::core {

namespace {

std::function<QSize()>& screenSizeProvider()
{
    static std::function<QSize()> provider;
    return provider;
}

// "key : value" lines of a /proc file; the first match.
QString procValue(const QString& file, const QString& key)
{
    QFile f(file);
    if (!f.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    // /proc files report a size of 0, so read until a read comes back empty.
    const QList<QByteArray> lines = f.readAll().split('\n');
    for (const QByteArray& raw : lines) {
        const QString line = QString::fromLatin1(raw);
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        if (colon > 0 && line.left(colon).trimmed() == key)
            return line.mid(colon + 1).trimmed();
    }
    return QString();
}

QString className(const std::exception& e)
{
    if (dynamic_cast<const EQARNError*>(&e))
        return QStringLiteral("EQARNError");
    return ExceptionClassName(e);
}

QString errorMessage(const std::exception& e)
{
    if (auto q = dynamic_cast<const EQARNError*>(&e))
        return q->message();
    return QString::fromLocal8Bit(e.what());
}

QString megabytes(const QString& kbText)
{
    const QString digits = kbText.section(QLatin1Char(' '), 0, 0);
    bool ok = false;
    const double kb = digits.toDouble(&ok);
    if (!ok)
        throw EQARNError(QStringLiteral("Memory information is not available"));
    return Format(QStringLiteral("%.0n MB"), {std::floor(kb / 1024.0)});
}

} // namespace

QString GetComputerNameText() { return QSysInfo::machineHostName(); }

QString GetWindowsUserName()
{
    errno = 0;
    if (const passwd* pw = ::getpwuid(::geteuid()))
        return QString::fromLocal8Bit(pw->pw_name).trimmed();
    const QString env = QString::fromLocal8Bit(qgetenv("USER")).trimmed();
    if (!env.isEmpty())
        return env;
    return QStringLiteral("Error: ") + QString::fromLocal8Bit(std::strerror(errno));
}

QString GetLocalIPAddress()
{
    char host[256] = {0};
    if (::gethostname(host, sizeof(host) - 1) != 0)
        return QString();
    addrinfo hints{};
    hints.ai_family = AF_INET;
    addrinfo* result = nullptr;
    if (::getaddrinfo(host, nullptr, &hints, &result) != 0 || !result)
        return QString();
    // The first address that is not a loopback one (Debian maps the host name to 127.0.1.1),
    // else the first address.
    QString first, external;
    for (const addrinfo* a = result; a && external.isEmpty(); a = a->ai_next) {
        char text[INET_ADDRSTRLEN] = {0};
        const auto* address = reinterpret_cast<const sockaddr_in*>(a->ai_addr);
        if (!::inet_ntop(AF_INET, &address->sin_addr, text, sizeof(text)))
            continue;
        const QString ip = QString::fromLatin1(text);
        if (first.isEmpty())
            first = ip;
        if (!ip.startsWith(QStringLiteral("127.")))
            external = ip;
    }
    const QString ip = external.isEmpty() ? first : external;
    ::freeaddrinfo(result);
    return ip;
}

QString GetProcessorName() { return procValue(QStringLiteral("/proc/cpuinfo"), QStringLiteral("model name")).trimmed(); }

QString GetProcessorSpeed()
{
    bool ok = false;
    const double mhz = procValue(QStringLiteral("/proc/cpuinfo"), QStringLiteral("cpu MHz")).toDouble(&ok);
    if (!ok)
        return QStringLiteral("Unavailable");
    return Format(QStringLiteral("%dMHz"), {static_cast<int>(mhz)});
}

int WindowsVersionKindOf(bool platform9x, int major, int minor, const QString& servicePack)
{
    if (platform9x) {
        if (major == 4 && minor == 0)
            return 0;
        if (major == 4 && minor == 10)
            return servicePack.size() >= 2 && servicePack[1] == QLatin1Char('A') ? 2 : 1;
        if (major == 4 && minor == 90)
            return 3;
        return -1;
    }
    if (major <= 4)
        return 4;
    if (major == 5 && minor == 0)
        return 5;
    if (major == 5 && minor == 1)
        return 6;
    if (major == 6 && minor == 0)
        return 7;
    return -1;
}

int GetWindowsVersionKind() { return -1; }

QString WindowsVersionName(int kind)
{
    static const char* const names[] = {"Unknown",        "Windows 95",   "Windows 98", "Windows 98 SE", "Windows ME",
                                        "Windows NT 4.0", "Windows 2000", "Windows XP", "Vista"};
    return QLatin1String(kind >= -1 && kind <= 7 ? names[kind + 1] : names[0]);
}

QString GetWindowsVersionName() { return WindowsVersionName(GetWindowsVersionKind()); }

QString GetOperatingSystemName() { return QSysInfo::prettyProductName(); }

QString GetMemoryInfoText()
{
    return QStringLiteral("Total Physical Memory: ") + megabytes(procValue(QStringLiteral("/proc/meminfo"), QStringLiteral("MemTotal"))) +
           QStringLiteral("\r\nPhys Memory Available: ") +
           megabytes(procValue(QStringLiteral("/proc/meminfo"), QStringLiteral("MemAvailable")));
}

QString BytesToPrintable(const QByteArray& bytes, int count)
{
    QString text;
    for (int i = 0; i < count && i < bytes.size(); ++i) {
        const auto b = static_cast<unsigned char>(bytes[i]);
        if (b >= 32 && b <= 121)
            text += QLatin1Char(static_cast<char>(b));
        else
            text += QStringLiteral(" $") + QString::number(b, 16).toUpper().rightJustified(2, QLatin1Char('0'));
    }
    return text;
}

QString GetRegisteredOwnerText(int flags)
{
    QString text;
    // Flag 1 (registered owner and organisation) has no counterpart on this platform.
    if (flags & 2) {
        // Architecture code and reserved word, then the page size, as the processor record holds them.
        QByteArray record(8, '\0');
        const QString arch = QSysInfo::currentCpuArchitecture();
        record[0] = char(arch == QLatin1String("x86_64") ? 9 : arch == QLatin1String("arm64") ? 12 : 0);
        const auto page = static_cast<quint32>(::sysconf(_SC_PAGESIZE));
        for (int i = 0; i < 4; ++i)
            record[4 + i] = char((page >> (8 * i)) & 0xFF);
        text += QStringLiteral("System:") + BytesToPrintable(record, 8) + QStringLiteral("\r\n");
    }
    if (flags & 8) {
        // Local block-device volumes stand for the fixed disks.
        const QList<QStorageInfo> volumes = QStorageInfo::mountedVolumes();
        for (const QStorageInfo& volume : volumes) {
            if (!volume.isValid() || !volume.isReady() || !volume.device().startsWith("/dev/"))
                continue;
            text += QStringLiteral("Drive ") + volume.rootPath() + QStringLiteral(":") + BytesToPrintable(volume.device().right(5), 5) +
                    QStringLiteral("\r\n");
        }
    }
    return text;
}

void SetScreenSizeProvider(std::function<QSize()> provider)
{
    NoteStartupHook("core::SetScreenSizeProvider", bool(provider));
    screenSizeProvider() = std::move(provider);
}

QString GetSystemInfoText()
{
    const QString crlf = QStringLiteral("\r\n");
    QString text;
    try {
        text += Format(QStringLiteral("CPU Speed: %s%s"), {GetProcessorSpeed(), crlf});
    } catch (const std::exception& e) {
        text += QStringLiteral("CPU Speed: Unavailable (") + className(e) + QStringLiteral(")") + crlf;
    }
    try {
        text += QStringLiteral("Processor: ") + GetProcessorName().trimmed() + crlf;
    } catch (const std::exception& e) {
        text += Format(QStringLiteral("Unable to get processor information & count. (%s [%s])"), {errorMessage(e), className(e)});
    }
    try {
        if (!screenSizeProvider())
            throw EQARNError(QStringLiteral("No screen"));
        const QSize size = screenSizeProvider()();
        text += Format(QStringLiteral("Screen: %d, %d"), {size.width(), size.height()}) + crlf;
    } catch (const std::exception& e) {
        text += QStringLiteral("Screen: Unavailable (") + className(e) + QStringLiteral(")") + crlf;
    }
    try {
        text += GetMemoryInfoText() + crlf;
    } catch (const std::exception& e) {
        text += QStringLiteral("Physcal Memory: Unavailable (") + className(e) + QStringLiteral(")") + crlf;
    }
    try {
        const QString os = GetOperatingSystemName();
        text += QStringLiteral("OS: ") + (os.isEmpty() ? GetWindowsVersionName() : os) + crlf;
    } catch (const std::exception& e) {
        text += QStringLiteral("OS: Unavailable (") + className(e) + QStringLiteral(")") + crlf;
    }
    try {
        text += QStringLiteral("EXE Date: ") + DateToStr(GetExeFileDate());
    } catch (const std::exception& e) {
        text += QStringLiteral("EXE Date: Unavailable (") + className(e) + QStringLiteral(")");
    }
    try {
        text += crlf + GetRegisteredOwnerText(1 | 2 | 8);
    } catch (const std::exception&) {}
    return text;
}

} // namespace qarn::core
