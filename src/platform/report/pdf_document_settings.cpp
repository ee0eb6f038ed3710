// Document information, bookmarks and encryption of a finished PDF, through libqpdf.
#include "platform/report/pdf_output.h"

// The library's transitional smart-pointer shim is not used here.
#define POINTERHOLDER_TRANSITION 4
#include <qpdf/QPDF.hh>
#include <qpdf/QPDFExc.hh>
#include <qpdf/QPDFPageDocumentHelper.hh>
#include <qpdf/QPDFWriter.hh>

#include <memory>
#include <string>
#include <vector>

namespace qarn::report {

namespace {

std::string utf8(const QString& text) { return text.toStdString(); }

void setInfo(QPDF& pdf, const PdfDocumentSettings& s)
{
    QPDFObjectHandle trailer = pdf.getTrailer();
    QPDFObjectHandle info = trailer.getKey("/Info");
    if (!info.isDictionary()) {
        info = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        trailer.replaceKey("/Info", info);
    }
    auto put = [&](const char* key, const QString& value) {
        if (value.isEmpty())
            info.removeKey(key);
        else
            info.replaceKey(key, QPDFObjectHandle::newUnicodeString(utf8(value)));
    };
    put("/Title", s.title);
    put("/Subject", s.subject);
    put("/Author", s.author);
    put("/Keywords", s.keywords);
    put("/Creator", s.creator);
}

struct OutlineNode {
    QPDFObjectHandle item;
    std::vector<size_t> children;
};

void setOutline(QPDF& pdf, const std::vector<OutlineEntry>& outline)
{
    if (outline.empty())
        return;
    std::vector<QPDFPageObjectHelper> pages = QPDFPageDocumentHelper(pdf).getAllPages();
    if (pages.empty())
        return;
    QPDFObjectHandle root = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
    root.replaceKey("/Type", QPDFObjectHandle::newName("/Outlines"));
    std::vector<OutlineNode> nodes;
    std::vector<size_t> top;
    std::vector<std::pair<int, size_t>> stack; // level, node
    for (const OutlineEntry& e : outline) {
        OutlineNode node;
        node.item = pdf.makeIndirectObject(QPDFObjectHandle::newDictionary());
        node.item.replaceKey("/Title", QPDFObjectHandle::newUnicodeString(utf8(e.title)));
        const size_t pageIndex = static_cast<size_t>(std::clamp(e.pageIndex, 0, static_cast<int>(pages.size()) - 1));
        node.item.replaceKey("/Dest", QPDFObjectHandle::newArray(std::vector<QPDFObjectHandle>{
                                          pages[pageIndex].getObjectHandle(), QPDFObjectHandle::newName("/XYZ"),
                                          QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull(), QPDFObjectHandle::newNull()}));
        nodes.push_back(node);
        const size_t index = nodes.size() - 1;
        while (!stack.empty() && stack.back().first >= e.level)
            stack.pop_back();
        if (stack.empty())
            top.push_back(index);
        else
            nodes[stack.back().second].children.push_back(index);
        stack.emplace_back(e.level, index);
    }
    // Links siblings under a parent; returns the number of visible descendants.
    std::function<int(QPDFObjectHandle, const std::vector<size_t>&)> link = [&](QPDFObjectHandle parent, const std::vector<size_t>& kids) {
        if (kids.empty())
            return 0;
        int count = 0;
        for (size_t i = 0; i < kids.size(); ++i) {
            QPDFObjectHandle item = nodes[kids[i]].item;
            item.replaceKey("/Parent", parent);
            if (i > 0)
                item.replaceKey("/Prev", nodes[kids[i - 1]].item);
            if (i + 1 < kids.size())
                item.replaceKey("/Next", nodes[kids[i + 1]].item);
            const int below = link(item, nodes[kids[i]].children);
            if (below > 0)
                item.replaceKey("/Count", QPDFObjectHandle::newInteger(below));
            count += 1 + below;
        }
        parent.replaceKey("/First", nodes[kids.front()].item);
        parent.replaceKey("/Last", nodes[kids.back()].item);
        return count;
    };
    root.replaceKey("/Count", QPDFObjectHandle::newInteger(link(root, top)));
    QPDFObjectHandle catalog = pdf.getRoot();
    catalog.replaceKey("/Outlines", root);
    catalog.replaceKey("/PageMode", QPDFObjectHandle::newName("/UseOutlines"));
}

} // namespace

QByteArray ApplyPdfDocumentSettings(const QByteArray& source, const std::vector<OutlineEntry>& outline, const PdfDocumentSettings& s)
{
    try {
        QPDF pdf;
        pdf.setSuppressWarnings(true);
        pdf.processMemoryFile("report.pdf", source.constData(), static_cast<size_t>(source.size()));
        setInfo(pdf, s);
        if (s.bookmarks)
            setOutline(pdf, outline);
        QPDFWriter writer(pdf);
        writer.setOutputMemory();
        writer.setStaticID(false);
        if (s.encrypt) {
            const std::string user = utf8(s.userPassword);
            const std::string owner = utf8(s.ownerPassword);
            writer.setR4EncryptionParametersInsecure(user.c_str(), owner.c_str(), s.allowAccessibility, s.allowExtract, s.allowAssemble,
                                                     s.allowAnnotate, s.allowFillForms, s.allowModify,
                                                     s.allowPrint ? qpdf_r3p_full : qpdf_r3p_none, true, true);
        }
        writer.write();
        std::unique_ptr<Buffer> buffer(writer.getBuffer());
        return QByteArray(reinterpret_cast<const char*>(buffer->getBuffer()), static_cast<qsizetype>(buffer->getSize()));
    } catch (const std::exception& e) {
        throw EPdfError(QStringLiteral("Unable to finish the PDF document: %1").arg(QString::fromUtf8(e.what())));
    }
}

} // namespace qarn::report
