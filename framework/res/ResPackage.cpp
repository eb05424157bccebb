/*
 * Builds the local paths and server addresses of a bundle package by joining strings, without
 * adding a separator after the relative path.
 */
#include "framework/res/ResPackage.h"

#include "framework/res/ResPathConfig.h"
#include "framework/res/ResUpdateConfig.h"

#include <algorithm>

namespace Halvern {

// The archive name is flat: "ui/main" becomes "ui_main.zip".
ResPackage::ResPackage(std::string packageName, std::string relativePath)
    : m_PackageName(std::move(packageName)), m_RelativePath(std::move(relativePath)) {
    m_ZipFileName = m_PackageName;
    std::replace(m_ZipFileName.begin(), m_ZipFileName.end(), '/', '_');
    m_ZipFileName += ".zip";
}

std::string ResPackage::configFile() const { return m_RelativePath + m_PackageName + "/" + ResPathConfig::abConfigfileName(); }

std::string ResPackage::zipUrl() const { return ResUpdateConfig::ZIP_WEB_URL + m_ZipFileName; }

// For "ui/main" below "res/" this gives "res/ui/"; a name without a slash gives "res/".
std::string ResPackage::relativeLocalParentFolder() const {
    const std::size_t slash = m_PackageName.rfind('/');
    return m_RelativePath + (slash == std::string::npos ? std::string() : m_PackageName.substr(0, slash + 1));
}

std::string ResPackage::GetAssetUrl(const std::string& assetName) { return ResUpdateConfig::RES_WEB_URL + assetName; }

}  // namespace Halvern
