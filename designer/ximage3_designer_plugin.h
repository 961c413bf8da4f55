// The image component in Qt Designer: registers TXImage3 in the widget box
// group "Samples", so a form can hold one as it holds any Qt widget and uic
// writes the include and the constructor call.  Only Designer loads this
// plugin; the programs never do.
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace tdplot {

class XImage3DesignerPlugin : public QObject, public QDesignerCustomWidgetInterface {
  Q_OBJECT
  Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetInterface")
  Q_INTERFACES(QDesignerCustomWidgetInterface)

 public:
  explicit XImage3DesignerPlugin(QObject* parent = nullptr) : QObject(parent) {}

  QString name() const override;
  QString group() const override;
  QString toolTip() const override;
  QString whatsThis() const override;
  QString includeFile() const override;
  QIcon icon() const override;
  bool isContainer() const override { return false; }
  QString domXml() const override;

  QWidget* createWidget(QWidget* parent) override;

  bool isInitialized() const override { return initialized_; }
  void initialize(QDesignerFormEditorInterface*) override { initialized_ = true; }

 private:
  bool initialized_ = false;
};

}  // namespace tdplot
