#!/usr/bin/env python3
"""Writes the built-in byte tables (data/<Name>.bytes) from their readable sources
(data/ByteTables/<Name>.json).

Usage: make_byte_tables.py [ROOT]   (ROOT defaults to the repository holding this script)

Little-endian throughout: a record table is a 16-bit record count and the records; texts are a
16-bit byte count and their UTF-8 bytes, arrays a 16-bit count and their values. The constants
file is one record without a count.
"""
import json
import os
import struct
import sys

TEXT, BYTE, I16, I32, I16S = 'text', 'byte', 'int16', 'int32', 'int16[]'

CINEMATIC = [('CinematicName', TEXT), ('StartLevel', TEXT), ('Background', TEXT), ('Music', I32)] + [
    (name, TEXT) for name in ('FadeIn', 'FadeOut', 'Object1', 'Object2', 'Object3', 'Object4', 'ObjectsOther',
                              'Dwimblette', 'Dwimble1', 'Dwimble2', 'TimeLimit', 'Action', 'GiveObject', 'UserAbort',
                              'MessageText', 'DwimbletteText', 'Dwimble1Text', 'Dwimble2Text')]

CONSTANTS = [(n, TEXT) for n in ('quillMereLaunchIOS', 'quillMereLaunchAndroid', 'quillMereITunes', 'quillMerePlayStore',
                                 'quillMereAmazon', 'legalEmail', 'youthProtectionEmail', 'phoneNumber')] + \
            [(n, I32) for n in ('maxNumLives', 'upgradedMaxNumLives', 'proOfferMovesTrigger', 'proOfferMovesHammersTrigger',
                                'proOfferSkipLevelTrigger', 'nibblordBoosterMoves', 'nibblordBoosterTime', 'proOfferMoves',
                                'proOfferTime', 'proOfferHammers', 'startingShootingStars', 'levelSkipMinLevel', 'cropCoins')] + \
            [(n, TEXT) for n in ('AdColonyiOSAppID', 'AdColonyAndroidAppID', 'AdColonyAmazonAppID', 'AdColonyiOSCoinZoneID',
                                 'AdColonyAndroidCoinZoneID', 'AdColonyAmazonCoinZoneID', 'AdColonyiOSShootingStarZoneID',
                                 'AdColonyAndroidShootingStarZoneID', 'AdColonyAmazonShootingStarZoneID')] + \
            [(n, I32) for n in ('starterPack1SavingsPercent', 'starterPack2SavingsPercent', 'starterPackNumDays',
                                'starterPackStartLevel', 'starterPackEndLevel')]

# name -> (fields, one record without a count)
TABLES = {
    'MapZoneData': ([('levelStart', I32), ('itemsRequired', I16), ('challengeLevels', I16S)], False),
    'LevelGates': ([('gateName', BYTE), ('blockingLevelNum', I32), ('requiredVantorItemNum', I32), ('expId', I16)], False),
    'CinematicInfo_EN': (CINEMATIC, False),
    'AnalyticsItemTypeData': ([('type', BYTE)], False),
    'DwimbleTypeData': ([('type', BYTE)], False),
    'SWRVETriggers': ([('Name', TEXT)] + [(n, I32) for n in ('StartDay', 'StartMonth', 'StartYear', 'StartHour', 'EndDay',
                                                              'EndMonth', 'EndYear', 'EndHour', 'Duration')] +
                      [('comment', TEXT)], False),
    'Constants_EN': (CONSTANTS, True),
}


def value(kind, v):
    if kind == TEXT:
        raw = v.encode('utf-8')
        return struct.pack('<h', len(raw)) + raw
    if kind == BYTE:
        return struct.pack('<B', v)
    if kind == I16:
        return struct.pack('<h', v)
    if kind == I32:
        return struct.pack('<i', v)
    return struct.pack('<h', len(v)) + b''.join(struct.pack('<h', n) for n in v)


def record(fields, row):
    missing = [name for name, _ in fields if name not in row]
    extra = [key for key in row if key not in dict(fields)]
    if missing or extra:
        raise ValueError('fields missing %s, unknown %s' % (missing, extra))
    return b''.join(value(kind, row[name]) for name, kind in fields)


def build(name, source):
    fields, single = TABLES[name]
    if single:
        return record(fields, source)
    return struct.pack('<h', len(source)) + b''.join(record(fields, row) for row in source)


def main():
    root = sys.argv[1] if len(sys.argv) > 1 else os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    for name in TABLES:
        with open(os.path.join(root, 'data', 'ByteTables', name + '.json'), encoding='utf-8') as f:
            source = json.load(f)
        try:
            data = build(name, source)
        except (ValueError, struct.error) as e:
            sys.exit('%s: %s' % (name, e))
        with open(os.path.join(root, 'data', name + '.bytes'), 'wb') as f:
            f.write(data)
        print('%s.bytes: %d bytes' % (name, len(data)))


if __name__ == '__main__':
    main()
