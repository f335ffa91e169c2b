#!/usr/bin/python3
"""Writes the DXF test drawings of the import tests with ezdxf.

Run once from this folder (Debian package python3-ezdxf); the tests read the
.dxf files committed beside it and need no Python.

The facade (all lengths in metres, X along the wall, Y upwards):
  layer MURI, three storeys
    ground floor  X 0.5 .. 8.5   Y 10.0 .. 13.2   drawn counter-clockwise
    first floor   X 0.5 .. 8.5   Y 13.2 .. 16.2   drawn clockwise
    second floor  X 1.0 .. 8.0   Y 16.2 .. 19.0   counter-clockwise, closed by
                                                  repeating the first vertex
  layer APERTURE, four openings
    door          X 1.5 .. 2.7   Y 10.0 .. 12.2   (ground floor)
    window        X 5.0 .. 6.2   Y 11.0 .. 12.5   (ground floor)
    window        X 2.0 .. 3.0   Y 14.0 .. 15.4   (first floor), clockwise
    window        X 4.0 .. 5.0   Y 17.0 .. 18.2   (second floor), on layer
                                                  "aperture" written in lower case
  and what the import passes over: a dimension layer with lines and text, a
  furniture layer with a polyline carrying bulges and widths, a circle, and a
  block whose definition holds a rectangle on MURI, inserted once.

Drawings made to break the import:
  layer_case.dxf       a layer table listing both "muri" and "MURI" (CAD
                       programs hold them as one layer; ezdxf refuses the
                       second, so it is renamed after it was added), a wall on
                       each, and a one-vertex polyline on a layer whose name
                       holds a BEL control character
  huge_coordinates.dxf a wall from X -3e38 to 3e38 and one from Y -3e38 to
                       3e38: finite floats whose difference is not
  large_drawings.tar.xz, unpacked by the build (as text they would take
  7 MB; compressed they take a few hundred kB):
    long_polyline.dxf  a 5 x 3 m wall drawn with 40,002 vertices, more than
                       a polyline's 16-bit vertex count holds
    many_walls.dxf     40,000 walls 5 x 3 m stacked on layer MURI, far more
                       than a project holds
"""

import io
import tarfile

import ezdxf

STOREYS = [
    [(0.5, 10.0), (8.5, 10.0), (8.5, 13.2), (0.5, 13.2)],
    [(0.5, 13.2), (0.5, 16.2), (8.5, 16.2), (8.5, 13.2)],
    [(1.0, 16.2), (8.0, 16.2), (8.0, 19.0), (1.0, 19.0), (1.0, 16.2)],
]
OPENINGS = [
    ("APERTURE", [(1.5, 10.0), (2.7, 10.0), (2.7, 12.2), (1.5, 12.2)]),
    ("APERTURE", [(5.0, 11.0), (6.2, 11.0), (6.2, 12.5), (5.0, 12.5)]),
    ("APERTURE", [(2.0, 14.0), (2.0, 15.4), (3.0, 15.4), (3.0, 14.0)]),
    ("aperture", [(4.0, 17.0), (5.0, 17.0), (5.0, 18.2), (4.0, 18.2)]),
]


def facade(version, name):
    doc = ezdxf.new(version, units=6)
    doc.layers.add("MURI", color=1)
    doc.layers.add("APERTURE", color=5)
    doc.layers.add("QUOTE", color=3)
    doc.layers.add("ARREDI", color=8)
    block = doc.blocks.new(name="CORNICE")
    block.add_lwpolyline([(0, 0), (2, 0), (2, 1), (0, 1)], close=True,
                         dxfattribs={"layer": "MURI"})
    msp = doc.modelspace()
    for points in STOREYS:
        closed = points[0] != points[-1]
        msp.add_lwpolyline(points, close=closed, dxfattribs={"layer": "MURI"})
    for layer, points in OPENINGS:
        msp.add_lwpolyline(points, close=True, dxfattribs={"layer": layer})
    msp.add_line((0.5, 9.5), (8.5, 9.5), dxfattribs={"layer": "QUOTE"})
    msp.add_text("8.00", dxfattribs={"layer": "QUOTE", "height": 0.2}).set_placement((4.3, 9.2))
    msp.add_circle((12.0, 12.0), 0.5, dxfattribs={"layer": "ARREDI"})
    msp.add_lwpolyline([(10.0, 10.0, 0.05, 0.05, 0.5), (11.0, 10.0, 0.0, 0.0, 0.0),
                        (11.0, 11.0)], format="xyseb",
                       dxfattribs={"layer": "ARREDI", "const_width": 0.0, "elevation": 0.0})
    msp.add_blockref("CORNICE", (20.0, 30.0), dxfattribs={"layer": "QUOTE"})
    doc.saveas(name)


def old_style(name):
    """Storeys drawn as the old POLYLINE entity only."""
    doc = ezdxf.new("R2000")
    doc.layers.add("MURI")
    msp = doc.modelspace()
    msp.add_polyline2d([(0, 0), (5, 0), (5, 3), (0, 3)], close=True,
                       dxfattribs={"layer": "MURI"})
    doc.saveas(name)


def binary(name):
    doc = ezdxf.new("R2010")
    doc.layers.add("MURI")
    doc.modelspace().add_lwpolyline([(0, 0), (5, 0), (5, 3), (0, 3)], close=True,
                                    dxfattribs={"layer": "MURI"})
    doc.saveas(name, fmt="bin")


def layer_case(name):
    doc = ezdxf.new("R2000")
    doc.layers.add("muri")
    doc.layers.add("MURI-2").dxf.name = "MURI"
    doc.layers.add("APERTURE")
    msp = doc.modelspace()
    msp.add_lwpolyline([(0, 0), (5, 0), (5, 3), (0, 3)], close=True,
                       dxfattribs={"layer": "muri"})
    msp.add_lwpolyline([(0, 3), (5, 3), (5, 6), (0, 6)], close=True,
                       dxfattribs={"layer": "MURI"})
    msp.add_lwpolyline([(1, 1), (2, 1), (2, 2), (1, 2)], close=True,
                       dxfattribs={"layer": "APERTURE"})
    msp.add_lwpolyline([(0, 0)], dxfattribs={"layer": "MU\x07RI"})
    doc.saveas(name)


def huge_coordinates(name):
    doc = ezdxf.new("R2000")
    doc.layers.add("MURI")
    msp = doc.modelspace()
    msp.add_lwpolyline([(-3e38, 0), (3e38, 0), (3e38, 3), (-3e38, 3)], close=True,
                       dxfattribs={"layer": "MURI"})
    msp.add_lwpolyline([(0, -3e38), (5, -3e38), (5, 3e38), (0, 3e38)], close=True,
                       dxfattribs={"layer": "MURI"})
    doc.saveas(name)


def long_polyline():
    doc = ezdxf.new("R2000")
    doc.layers.add("MURI")
    # 39,999 vertices along the base every 0.125 mm, then three corners.
    base = [(0.000125 * k, 0.0) for k in range(39999)]
    doc.modelspace().add_lwpolyline(base + [(5.0, 0.0), (5.0, 3.0), (0.0, 3.0)], close=True,
                                    dxfattribs={"layer": "MURI"})
    return doc


def many_walls():
    doc = ezdxf.new("R2000")
    doc.layers.add("MURI")
    msp = doc.modelspace()
    for k in range(40000):
        y = 3.0 * k
        msp.add_lwpolyline([(0, y), (5, y), (5, y + 3), (0, y + 3)], close=True,
                           dxfattribs={"layer": "MURI"})
    return doc


def large_drawings(name):
    with tarfile.open(name, "w:xz", preset=9) as tar:
        for member, doc in (("long_polyline.dxf", long_polyline()),
                            ("many_walls.dxf", many_walls())):
            text = io.StringIO()
            doc.write(text)
            data = text.getvalue().encode("cp1252")
            info = tarfile.TarInfo(member)
            info.size = len(data)
            info.mtime = 0
            tar.addfile(info, io.BytesIO(data))


if __name__ == "__main__":
    for version in ("R2000", "R2010", "R2018"):
        facade(version, "facade_%s.dxf" % version)
    old_style("old_polyline.dxf")
    binary("binary.dxf")
    layer_case("layer_case.dxf")
    huge_coordinates("huge_coordinates.dxf")
    large_drawings("large_drawings.tar.xz")
