// Build tool: writes PensionData.dat from the plan text sources of the repository.
#include "plans/store/pension_data_sources.h"
#include "plans/store/pension_data_writer.h"

#include <QCoreApplication>
#include <QFile>
#include <QSaveFile>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3) {
        std::fprintf(stderr, "usage: qarn_write_pension_data <source folder> <output file>\n");
        return 2;
    }
    try {
        qarn::plans::TPensionDataWriter writer;
        qarn::plans::LoadPensionDataSources(QString::fromLocal8Bit(argv[1]), writer);
        QSaveFile out(QString::fromLocal8Bit(argv[2]));
        if (!out.open(QIODevice::WriteOnly) || out.write(writer.Write()) < 0 || !out.commit()) {
            std::fprintf(stderr, "cannot write %s\n", argv[2]);
            return 1;
        }
        std::printf("%d plans written\n", writer.PlanCount());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 1;
    }
    return 0;
}
