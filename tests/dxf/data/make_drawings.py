#!/usr/bin/python3
"""Writes the DXF test drawings of the import tests with ezdxf.

Run once from this folder (Debian package python3-ezdxf); the tests read the
.dxf files committed beside it and need no Python. Names on the command line
(keys of DRAWINGS) write only those drawings.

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
  facade_R12.dxf draws it with the old-style POLYLINE entity (R12 has no
  LWPOLYLINE) and adds on MURI a 3-D polyline, which is no storey.

Old-style polylines:
  old_polyline.dxf     one storey drawn as a 2-D POLYLINE in an R2000 file
  polylines_3d.dxf     only a 3-D polyline, a polyface mesh and a polygon
                       mesh on MURI, none of them a 2-D polyline

Drawings made to break the import:
  layer_case.dxf       a layer table listing both "muri" and "MURI" (CAD
                       programs hold them as one layer; ezdxf refuses the
                       second, so it is renamed after it was added), a wall on
                       each, and a one-vertex polyline on a layer whose name
                       holds a BEL control character
  huge_coordinates.dxf a wall from X -3e38 to 3e38 and one from Y -3e38 to
                       3e38: finite floats whose difference is not
  placed_*.dxf         one small facade (its lowest corner at 0, 0; storeys
                       3.2, 3.05 and 2.8 m high) placed where surveyed
                       drawings stand, in national-grid coordinates:
    placed_origin.dxf  at the origin, in metres
    placed_grid_m.dxf  at X 2,400,000 and Y 4,600,000 m, in metres
    placed_grid_mm.dxf the same place in millimetres ($INSUNITS 4), DXF 2018
    placed_far.dxf     at Y 3e38 m, where no 64-bit number keeps a storey's
                       height: the file itself holds every storey 0 high
  units_*.dxf          the same small facade at the origin, its header
                       naming a unit ($INSUNITS) that may not be the one it
                       is drawn in, as metric CAD templates leave it:
    units_m_0.dxf      drawn in metres, no unit named (0)
    units_m_4.dxf      drawn in metres, millimetres named (4)
    units_m_5.dxf      drawn in metres, centimetres named (5)
    units_m_6.dxf      drawn in metres, metres named (6)
    units_mm_4.dxf     drawn in millimetres, millimetres named (4)
    units_mm_0.dxf     drawn in millimetres, no unit named (0)
    units_ft_2.dxf     drawn in feet, feet named (2): a storey of 10.5 ft,
                       taken in metres, would be a plausible 10.5 m
    units_in_2.dxf     drawn in inches, feet named (2), as imperial
                       templates often leave it
    units_ft_21.dxf    drawn in US survey feet (1200/3937 m), US survey
                       feet named (21)
  layer_names_R2000.dxf and layer_names_R2018.dxf (Windows-1252 and UTF-8):
                       layers that CAD programs hold as one, whatever the case
                       of their letters: "Muratura" and "MURATURA", "Facciàta"
                       and "FACCIÀTA" in the layer table (renamed after they
                       were added, as for layer_case.dxf), a wall on
                       "muratura", which the table lacks, and one on
                       "SOTTOTETTO", a layer the table does not list at all
  large_drawings.tar.xz, unpacked by the build (as text they would take
  7 MB; compressed they take a few hundred kB):
    long_polyline.dxf  a 5 x 3 m wall drawn with 40,002 vertices, more than
                       a polyline's 16-bit vertex count holds
    many_walls.dxf     40,000 walls 5 x 3 m stacked on layer MURI, far more
                       than a project holds
"""

import io
import sys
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
    r12 = version == "R12"

    def polyline(layout, points, close, dxfattribs, format=None):
        if r12:
            return layout.add_polyline2d(points, format=format, close=close,
                                         dxfattribs=dxfattribs)
        return layout.add_lwpolyline(points, format=format or "xyseb", close=close,
                                     dxfattribs=dxfattribs)

    doc.layers.add("MURI", color=1)
    doc.layers.add("APERTURE", color=5)
    doc.layers.add("QUOTE", color=3)
    doc.layers.add("ARREDI", color=8)
    block = doc.blocks.new(name="CORNICE")
    polyline(block, [(0, 0), (2, 0), (2, 1), (0, 1)], True, {"layer": "MURI"})
    msp = doc.modelspace()
    for points in STOREYS:
        closed = points[0] != points[-1]
        polyline(msp, points, closed, {"layer": "MURI"})
    for layer, points in OPENINGS:
        polyline(msp, points, True, {"layer": layer})
    msp.add_line((0.5, 9.5), (8.5, 9.5), dxfattribs={"layer": "QUOTE"})
    msp.add_text("8.00", dxfattribs={"layer": "QUOTE", "height": 0.2}).set_placement((4.3, 9.2))
    msp.add_circle((12.0, 12.0), 0.5, dxfattribs={"layer": "ARREDI"})
    furniture = [(10.0, 10.0, 0.05, 0.05, 0.5), (11.0, 10.0, 0.0, 0.0, 0.0), (11.0, 11.0)]
    if r12:
        polyline(msp, furniture, False, {"layer": "ARREDI"}, format="xyseb")
        msp.add_polyline3d([(0.5, 10.0, 0.0), (8.5, 10.0, 0.0), (8.5, 30.0, 5.0)],
                           dxfattribs={"layer": "MURI"})
    else:
        msp.add_lwpolyline(furniture, format="xyseb",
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


def polylines_3d(name):
    """Walls drawn as 3-D polylines and meshes only."""
    doc = ezdxf.new("R12")
    doc.layers.add("MURI")
    msp = doc.modelspace()
    msp.add_polyline3d([(0, 0, 0), (5, 0, 0), (5, 3, 0), (0, 3, 0)], close=True,
                       dxfattribs={"layer": "MURI"})
    face = msp.add_polyface(dxfattribs={"layer": "MURI"})
    face.append_face([(0, 3, 0), (5, 3, 0), (5, 6, 0), (0, 6, 0)])
    mesh = msp.add_polymesh((2, 2), dxfattribs={"layer": "MURI"})
    for m, n, point in ((0, 0, (0, 6, 0)), (0, 1, (5, 6, 0)), (1, 0, (0, 9, 0)),
                        (1, 1, (5, 9, 0))):
        mesh.set_mesh_vertex((m, n), point)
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


# The small facade of the placed drawings, in metres from its lowest corner.
PLACED_STOREYS = [
    [(0.0, 0.0), (8.0, 0.0), (8.0, 3.2), (0.0, 3.2)],
    [(0.0, 3.2), (8.0, 3.2), (8.0, 6.25), (0.0, 6.25)],
    [(0.5, 6.25), (7.5, 6.25), (7.5, 9.05), (0.5, 9.05)],
]
PLACED_OPENINGS = [
    [(1.0, 0.0), (2.2, 0.0), (2.2, 2.2), (1.0, 2.2)],
    [(4.5, 4.1), (5.7, 4.1), (5.7, 5.55), (4.5, 5.55)],
]


def placed_facade(name, version, east, north, unit, header=None):
    """The small facade with its lowest corner at (east, north) metres,
    written in drawing units, `unit` of them to a metre (1 metres, 1000
    millimetres, 1 / 0.3048 feet ...), under the header unit given
    ($INSUNITS; by default the one it is drawn in)."""
    if header is None:
        header = 6 if unit == 1 else 4
    doc = ezdxf.new(version, units=header)
    doc.layers.add("MURATURA")
    doc.layers.add("APERTURE")
    msp = doc.modelspace()

    def place(points):
        return [((east + x) * unit, (north + y) * unit) for x, y in points]

    for points in PLACED_STOREYS:
        msp.add_lwpolyline(place(points), close=True, dxfattribs={"layer": "MURATURA"})
    for points in PLACED_OPENINGS:
        msp.add_lwpolyline(place(points), close=True, dxfattribs={"layer": "APERTURE"})
    doc.saveas(name)


def layer_names(version, name):
    doc = ezdxf.new(version)
    doc.layers.add("Muratura")
    doc.layers.add("MURATURA-2").dxf.name = "MURATURA"
    doc.layers.add("Facciàta")
    doc.layers.add("FACCIATA-2").dxf.name = "FACCIÀTA"
    doc.layers.add("APERTURE")
    msp = doc.modelspace()
    walls = [("Muratura", 0.0, 3.0), ("MURATURA", 3.0, 6.0), ("muratura", 6.0, 9.0),
             ("Facciàta", 9.0, 12.0), ("FACCIÀTA", 12.0, 15.0), ("SOTTOTETTO", 15.0, 17.0)]
    for layer, bottom, top in walls:
        msp.add_lwpolyline([(0, bottom), (8, bottom), (8, top), (0, top)], close=True,
                           dxfattribs={"layer": layer})
    msp.add_lwpolyline([(1, 1), (2, 1), (2, 2), (1, 2)], close=True,
                       dxfattribs={"layer": "APERTURE"})
    doc.saveas(name)


DRAWINGS = {
    "facades": lambda: [facade(v, "facade_%s.dxf" % v) for v in ("R2000", "R2010", "R2018")],
    "facade_R12": lambda: facade("R12", "facade_R12.dxf"),
    "old_polyline": lambda: old_style("old_polyline.dxf"),
    "polylines_3d": lambda: polylines_3d("polylines_3d.dxf"),
    "binary": lambda: binary("binary.dxf"),
    "layer_case": lambda: layer_case("layer_case.dxf"),
    "huge_coordinates": lambda: huge_coordinates("huge_coordinates.dxf"),
    "large_drawings": lambda: large_drawings("large_drawings.tar.xz"),
    "placed": lambda: [
        placed_facade("placed_origin.dxf", "R2000", 0.0, 0.0, 1),
        placed_facade("placed_grid_m.dxf", "R2000", 2400000.0, 4600000.0, 1),
        placed_facade("placed_grid_mm.dxf", "R2018", 2400000.0, 4600000.0, 1000),
        placed_facade("placed_far.dxf", "R2000", 0.0, 3e38, 1),
    ],
    "units": lambda: [
        placed_facade("units_%s_%d.dxf" % (drawn, header), "R2000", 0.0, 0.0, unit, header)
        for drawn, unit, header in (("m", 1, 0), ("m", 1, 4), ("m", 1, 5), ("m", 1, 6),
                                    ("mm", 1000, 4), ("mm", 1000, 0))
    ],
    "imperial_units": lambda: [
        placed_facade("units_%s_%d.dxf" % (drawn, header), "R2000", 0.0, 0.0, unit, header)
        for drawn, unit, header in (("ft", 1 / 0.3048, 2), ("in", 1 / 0.0254, 2),
                                    ("ft", 3937 / 1200, 21))
    ],
    "layer_names": lambda: [layer_names(v, "layer_names_%s.dxf" % v) for v in ("R2000", "R2018")],
}

if __name__ == "__main__":
    # With names, only those drawings are written again (ezdxf stamps every
    # file with new handles and dates, so the others stay as committed).
    for key in sys.argv[1:] or DRAWINGS:
        DRAWINGS[key]()
