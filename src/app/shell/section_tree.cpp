/*
 * Converts between the section list of the interface texts and the tree widget. SectionTreeText
 * writes one line per node with one tab per level, and LoadSectionTree rebuilds the tree from such
 * text. SectionItem and SectionIdOf treat a section's index as the node's position in a
 * depth-first walk of the whole tree, and map one to the other.
 */
#include "app/shell/section_tree.h"

#include <QRegularExpression>
#include <QStringList>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <algorithm>
#include <vector>

#include "device/translation.h"

namespace krx {

QString SectionTreeText(const InterfaceTexts& texts) {
    QStringList lines;
    for (const SectionNodeText& node : texts.sectionTree) {
        lines << QString(node.level, QLatin1Char('\t')) + QString::fromStdString(node.text);
    }
    // Lines are joined with CR LF; LoadSectionTree accepts CR LF, bare LF and bare CR alike.
    return lines.join("\r\n");
}

QString RootNodeText(const InterfaceTexts& texts) {
    return QString::fromStdString(SectionNodeTextOf(texts, sections::kController)) +
           QLatin1Char(' ') + "KRX310" + "-" + "LT";
}

void LoadSectionTree(QTreeWidget& tree, const QString& text) {
    tree.clear();
    std::vector<QTreeWidgetItem*> open;  // open[level] = last node of that level
    const QStringList lines = text.split(QRegularExpression("\r\n|\n|\r"));
    for (const QString& line : lines) {
        qsizetype level = 0;
        while (level < line.size() && line.at(level) == '\t') ++level;
        const QString nodeText = line.mid(level);
        // Blank lines and lines holding only tabs add no node.
        if (nodeText.isEmpty()) continue;
        // A line more than one level deeper than the line before is clamped. After a level-0 line,
        // open holds one node, so a line with three tabs becomes level 1, a child of that node.
        level = std::min<qsizetype>(level, qsizetype(open.size()));
        QTreeWidgetItem* item = level == 0 ? new QTreeWidgetItem(&tree)
                                           : new QTreeWidgetItem(open[std::size_t(level - 1)]);
        // A node the language file left in Russian, in the chosen translation.
        item->setText(0, TranslatedConfigText(nodeText.toUtf8().toStdString()));
        // Dropping the entries at and below this level makes the new node the last open node of
        // its level, so the next deeper line nests under it.
        open.resize(std::size_t(level));
        open.push_back(item);
    }
}

QTreeWidgetItem* SectionItem(const QTreeWidget& tree, SectionId section) {
    if (!section.isValid()) return nullptr;
    int index = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it, ++index) {
        // No node at that position, e.g. an index past the last node, gives nullptr.
        if (index == section.index()) return *it;
    }
    return nullptr;
}

SectionId SectionIdOf(const QTreeWidget& tree, const QTreeWidgetItem* item) {
    if (!item) return SectionId();
    int index = 0;
    for (QTreeWidgetItemIterator it(const_cast<QTreeWidget*>(&tree)); *it; ++it, ++index) {
        if (*it == item) return SectionId::FromIndex(index);
    }
    return SectionId();
}

}  // namespace krx
