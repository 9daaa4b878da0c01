// Zip archives of a diskette's files: written with stored entries (a diskette holds a few small
// files), read with stored or deflated ones (the browser's DecompressionStream inflates).
// A file is { name, bytes: Uint8Array, time: Date }.
Module.tovZip = (() => {
  const crcTable = new Uint32Array(256).map((_, n) => {
    let c = n;
    for (let k = 0; k < 8; ++k) c = c & 1 ? 0xEDB88320 ^ (c >>> 1) : c >>> 1;
    return c;
  });

  function crc32(bytes) {
    let crc = 0xFFFFFFFF;
    for (const byte of bytes) crc = crcTable[(crc ^ byte) & 0xFF] ^ (crc >>> 8);
    return (crc ^ 0xFFFFFFFF) >>> 0;
  }

  function dosTime(date) {
    return { time: date.getHours() << 11 | date.getMinutes() << 5 | date.getSeconds() >> 1,
             date: Math.max(0, date.getFullYear() - 1980) << 9 | (date.getMonth() + 1) << 5 | date.getDate() };
  }

  function fromDosTime(time, date) {
    return new Date(1980 + (date >> 9), ((date >> 5) & 15) - 1, date & 31, time >> 11, (time >> 5) & 63, (time & 31) * 2);
  }

  // A little-endian record: [size in bytes, value] pairs.
  function record(fields) {
    const bytes = new Uint8Array(fields.reduce((sum, field) => sum + field[0], 0));
    const view = new DataView(bytes.buffer);
    let at = 0;
    for (const field of fields) {   // (emscripten's minifier drops a destructuring for-of)
      if (field[0] === 2) view.setUint16(at, field[1], true); else view.setUint32(at, field[1], true);
      at += field[0];
    }
    return bytes;
  }

  // The archive as the bytes of a .zip file.
  function write(files) {
    const parts = [];
    const directory = [];
    let offset = 0;
    for (const file of files) {
      const name = new TextEncoder().encode(file.name);
      const { time, date } = dosTime(file.time);
      const crc = crc32(file.bytes);
      const common = [[2, 20], [2, 0], [2, 0], [2, time], [2, date], [4, crc], [4, file.bytes.length],
                      [4, file.bytes.length], [2, name.length], [2, 0]];
      parts.push(record([[4, 0x04034B50], ...common]), name, file.bytes);
      directory.push(record([[4, 0x02014B50], [2, 20], ...common, [2, 0], [2, 0], [2, 0], [4, 0], [4, offset]]), name);
      offset += 30 + name.length + file.bytes.length;
    }
    const directorySize = directory.reduce((sum, part) => sum + part.length, 0);
    const end = record([[4, 0x06054B50], [2, 0], [2, 0], [2, files.length], [2, files.length],
                        [4, directorySize], [4, offset], [2, 0]]);
    return new Blob([...parts, ...directory, end], { type: 'application/zip' });
  }

  // Inflated, but never past `limit` bytes (an archive may claim one size and unpack to more).
  async function inflate(bytes, limit) {
    const reader = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw')).getReader();
    const chunks = [];
    let size = 0;
    for (let chunk; !(chunk = await reader.read()).done;) {
      size += chunk.value.length;
      if (size > limit) { reader.cancel(); throw new RangeError('too large'); }
      chunks.push(chunk.value);
    }
    const unpacked = new Uint8Array(size);
    let at = 0;
    for (const chunk of chunks) { unpacked.set(chunk, at); at += chunk.length; }
    return unpacked;
  }

  // The files of a .zip file's bytes, each checked against its CRC-32. Raises an Error that
  // says what is wrong with the archive ("is damaged", "holds X encrypted"); limit: the most
  // bytes all the files together may unpack to.
  async function read(bytes, limit) {
    const view = new DataView(bytes.buffer, bytes.byteOffset, bytes.byteLength);
    let end = -1;
    for (let at = bytes.length - 22; at >= Math.max(0, bytes.length - 22 - 0xFFFF); --at)
      if (view.getUint32(at, true) === 0x06054B50) { end = at; break; }
    if (end < 0) throw new Error('is no zip archive');
    const count = view.getUint16(end + 10, true);
    let at = view.getUint32(end + 16, true);
    const files = [];
    let total = 0;
    for (let i = 0; i < count; ++i) {
      if (at + 46 > bytes.length || view.getUint32(at, true) !== 0x02014B50) throw new Error('is damaged (its list of files)');
      const flags = view.getUint16(at + 8, true);
      const method = view.getUint16(at + 10, true);
      const time = view.getUint16(at + 12, true), date = view.getUint16(at + 14, true);
      const crc = view.getUint32(at + 16, true);
      const packed = view.getUint32(at + 20, true), size = view.getUint32(at + 24, true);
      const nameLength = view.getUint16(at + 28, true);
      const skip = nameLength + view.getUint16(at + 30, true) + view.getUint16(at + 32, true);
      const local = view.getUint32(at + 42, true);
      const name = new TextDecoder().decode(bytes.subarray(at + 46, at + 46 + nameLength));
      at += 46 + skip;
      if (flags & 1) throw new Error(`holds ${name} encrypted`);
      if (method !== 0 && method !== 8) throw new Error(`holds ${name} packed in a way this page cannot unpack`);
      total += size;
      if (total > limit) throw new Error('holds more than a 1.44 MB diskette');
      if (local + 30 > bytes.length || view.getUint32(local, true) !== 0x04034B50) throw new Error(`holds ${name} damaged`);
      const start = local + 30 + view.getUint16(local + 26, true) + view.getUint16(local + 28, true);
      if (start + packed > bytes.length) throw new Error(`holds ${name} cut short`);
      const stored = bytes.subarray(start, start + packed);
      let unpacked;
      try { unpacked = method === 0 ? stored : await inflate(stored, size); } catch (e) { throw new Error(`holds ${name} damaged`); }
      if (unpacked.length !== size || crc32(unpacked) !== crc) throw new Error(`holds ${name} damaged`);
      files.push({ name, bytes: unpacked, time: fromDosTime(time, date) });
    }
    return files;
  }

  return { write, read, crc32 };
})();
