# Compile time of the libraries: each kind of library reuses one precompiled header (the network
# and QML core, Qt Quick), and a library's sources, the QML cache among them, are
# compiled in batches (unity build), so the Qt headers are read and their templates instantiated
# once per batch rather than once per file.
option(ORVANE_UNITY_BUILD "Compile each library's sources in batches" ON)
option(ORVANE_PRECOMPILED_HEADERS "Precompile the Qt headers once per kind of library" ON)
set(ORVANE_UNITY_BATCH_SIZE 16 CACHE STRING "Sources per batch in a unity build")

file(CONFIGURE OUTPUT ${CMAKE_BINARY_DIR}/orvane_pch.cpp CONTENT "// Precompiled header carrier.\n")

set(ORVANE_PCH_STD <algorithm> <array> <atomic> <chrono> <cmath> <cstdint> <cstring> <functional>
  <memory> <mutex> <optional> <string> <string_view> <utility> <vector>)
set(ORVANE_PCH_CORE <QObject> <QString> <QStringList> <QByteArray> <QList> <QHash> <QSet>
  <QVariant> <QVariantMap> <QVariantList> <QPointer> <QTimer> <QUrl> <QDateTime> <QJsonObject>
  <QJsonArray> <QJsonDocument> <QFile> <QDir> <QCoreApplication> <QRegularExpression> <QLocale>
  <QCoro/QCoroTask> <QCoro/QCoroFuture> <QCoro/QCoroTimer>)
set(ORVANE_PCH_NET <QNetworkAccessManager> <QNetworkReply> <QtQml/qqml.h>
  <QtQml/qqmlregistration.h> <QAbstractListModel> <QDBusConnection> <QCoro/QCoroNetworkReply>)
# What the QML cache's generated sources include, and the common Quick types.
set(ORVANE_PCH_QUICK <QtQml/qqmlprivate.h> <QtQml/qjsengine.h> <QtQml/qjsprimitivevalue.h>
  <QtQml/qjsvalue.h> <QtQml/qqmlcomponent.h> <QtQml/qqmlcontext.h> <QtQml/qqmlengine.h>
  <QQuickItem> <QQuickWindow> <QGuiApplication> <QColor>)

# An object library that precompiles HEADERS with the usage requirements of LIBS. Every user
# defines _REENTRANT, as libmpv's flags do: a header precompiled with other definitions is refused.
function(orvane_pch_library name)
  cmake_parse_arguments(arg "" "" "LIBS;HEADERS" ${ARGN})
  add_library(${name} OBJECT ${CMAKE_BINARY_DIR}/orvane_pch.cpp)
  set_target_properties(${name} PROPERTIES AUTOMOC OFF AUTORCC OFF AUTOUIC OFF)
  target_link_libraries(${name} PRIVATE ${arg_LIBS})
  target_compile_definitions(${name} PRIVATE _REENTRANT)
  target_compile_options(${name} PRIVATE -Winvalid-pch)
  target_precompile_headers(${name} PRIVATE ${arg_HEADERS})
endfunction()

# Applies both levers to a library; PCH names the header library it reuses, if any.
function(orvane_fast_build target)
  cmake_parse_arguments(arg "" "PCH" "" ${ARGN})
  if(ORVANE_UNITY_BUILD)
    set_target_properties(${target} PROPERTIES UNITY_BUILD ON
      UNITY_BUILD_BATCH_SIZE ${ORVANE_UNITY_BATCH_SIZE})
    # A class with a member of a file-local type now sits in an "included" file: not a fault.
    target_compile_options(${target} PRIVATE -Wno-subobject-linkage)
  endif()
  if(arg_PCH AND ORVANE_PRECOMPILED_HEADERS)
    target_compile_definitions(${target} PRIVATE _REENTRANT)
    target_compile_options(${target} PRIVATE -Winvalid-pch)
    target_precompile_headers(${target} REUSE_FROM ${arg_PCH})
  endif()
endfunction()
