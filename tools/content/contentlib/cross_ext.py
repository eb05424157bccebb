"""The cross-promotion panel: the maker's other apps in a vertical list, one cell view per
app (icon, name, description, preview and a download button). No panel id opens it, and its
class takes no close button, so the template shows none (a dead control would mislead)."""
import os

from . import hub as h
from .ads import _fix_root_refs
from .out import RES

UI = "UI/CrossExtension"


def _net_image(name, pos, size):
    return h.node(name, pos, size, [{"type": "RawImage", "color": "#3A4766", "raycastTarget": False},
                                    {"type": "NetImageView", "m_Image": {"ref": f"{name}:RawImage"},
                                     "m_HideWhenLoading": False}])


def cross_extension_view():
    fields = {"type": "CrossExtensionView",
              "m_IconImage": {"ref": "Icon:NetImageView"}, "m_PreviewImage": {"ref": "Preview:NetImageView"},
              "m_NameLabel": {"ref": "Name:Text"}, "m_DescLabel": {"ref": "Desc:Text"},
              "m_DownloadButton": {"ref": "Download:Button"}, "m_AutoShow": False}
    view = h.node("CrossExtensionView", None, [620, 200],
                  [{"type": "Image", "sprite": "ui/frame_panel", "imageType": "Sliced"}, fields], [
                      _net_image("Icon", [-240, 30], [110, 110]),
                      h.text("Name", "", [-20, 60], [300, 50], 34, align="MiddleLeft"),
                      h.text("Desc", "", [-20, 5], [300, 60], 24, h.DIM, align="MiddleLeft"),
                      _net_image("Preview", [-110, -65], [380, 50]),
                      h.button("", "Download", "Get", [220, 0], (150, 80), "ui/btn_orange", 30),
                  ])
    return _fix_root_refs(view)


def cross_extension_panel():
    listing = h.node("List", [0, -20], [640, 700],
                     [{"type": "Image", "sprite": "common/white", "color": "#00000030"},
                      {"type": "ScrollRect", "horizontal": False, "vertical": True, "inertia": True,
                       "movementType": "Elastic"},
                      {"type": "USimpleListView", "itemTemplate": {"ref": "Box/List/Item"}, "layout": "Vertical",
                       "spacing": [0, 10], "needMask": True, "alignment": "Mid"}],
                     [{"template": f"{UI}/CrossExtensionView", "name": "Item", "active": False}])
    fields = {"type": "CrossExtensionPanel", "m_ListView": {"ref": "Box/List:USimpleListView"}}
    return h.panel("CrossExtensionPanel", fields, [700, 900], [
        h.text("Title", "More games", [0, 390], [600, 70], 46),
        listing,
    ], animated=False)


def templates():
    """Resource path (under Resources/) to template."""
    return {
        f"{UI}/CrossExtensionView": cross_extension_view(),
        f"{UI}/CrossExtensionPanel": cross_extension_panel(),
    }


def write(out):
    out.own(os.path.join(RES, *UI.split("/")), ".json")
    for path, template in templates().items():
        out.json(f"{path}.json", template)
