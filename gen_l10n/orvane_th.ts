<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="th">
<context>
    <name></name>
    <message id="account">
        <source>Account</source>
        <translation>บัญชี</translation>
    </message>
    <message id="add_playlist">
        <source>Add Playlist</source>
        <translation>เพิ่มเพลย์ลิสต์</translation>
    </message>
    <message id="all">
        <source>All</source>
        <translation>ทั้งหมด</translation>
    </message>
    <message id="aspect_rate">
        <source>Aspect Rate</source>
        <translation>อัตราส่วนภาพ</translation>
    </message>
    <message id="audio_track">
        <source>Audio Track</source>
        <translation>แทร็กเสียง</translation>
    </message>
    <message id="auto">
        <source>Auto</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message id="auto_update_2day">
        <source>Auto-Update Live,Movie, &amp; Series after 2 days</source>
        <translation>อัปเดตช่องสด ภาพยนตร์ และซีรีส์อัตโนมัติทุก 2 วัน</translation>
    </message>
    <message id="auto_update_everyday">
        <source>Auto-Update Live,Movie &amp; Series everyday</source>
        <translation>อัปเดตช่องสด ภาพยนตร์ และซีรีส์อัตโนมัติทุกวัน</translation>
    </message>
    <message id="auto_update_everytime">
        <source>Auto-Update Live,Movie &amp; Series everytime</source>
        <translation>อัปเดตช่องสด ภาพยนตร์ และซีรีส์อัตโนมัติทุกครั้งที่เปิดแอป</translation>
    </message>
    <message id="automatic">
        <source>Automatic</source>
        <translation>อัตโนมัติ</translation>
    </message>
    <message id="cancel">
        <source>Cancel</source>
        <translation>ยกเลิก</translation>
    </message>
    <message id="cant_delete_demo">
        <source>You can't delete demo playlist.</source>
        <translation>ไม่สามารถลบเพลย์ลิสต์ตัวอย่างได้</translation>
    </message>
    <message id="cant_edit_demo">
        <source>You can't edit demo playlist.</source>
        <translation>ไม่สามารถแก้ไขเพลย์ลิสต์ตัวอย่างได้</translation>
    </message>
    <message id="cast">
        <source>Cast</source>
        <translation>นักแสดง</translation>
    </message>
    <message id="catch_up">
        <source>Catch Up</source>
        <translation>ดูย้อนหลัง</translation>
    </message>
    <message id="change_language">
        <source>Change Language</source>
        <translation>เปลี่ยนภาษา</translation>
    </message>
    <message id="clear_history">
        <source>Clear History</source>
        <translation>Clear History</translation>
    </message>
    <message id="confirm_password">
        <source>Confirm Password</source>
        <translation>ยืนยันรหัสผ่าน</translation>
    </message>
    <message id="connect">
        <source>Connect</source>
        <translation>เชื่อมต่อ</translation>
    </message>
    <message id="current_password_does_not_match">
        <source>Current password does not match</source>
        <translation>รหัสผ่านปัจจุบันไม่ถูกต้อง</translation>
    </message>
    <message id="current_password_is_required">
        <source>Please enter your current password</source>
        <translation>โปรดป้อนรหัสผ่านปัจจุบัน</translation>
    </message>
    <message id="delete">
        <source>Delete</source>
        <translation>ลบ</translation>
    </message>
    <message id="delete_playlist">
        <source>Delete Playlist</source>
        <translation>ลบเพลย์ลิสต์</translation>
    </message>
    <message id="delete_playlist_desc">
        <source>Click Yes to delete the playlist. Click No to cancel</source>
        <translation>กด ใช่ เพื่อลบเพลย์ลิสต์ หรือกด ไม่ เพื่อยกเลิก</translation>
    </message>
    <message id="device_key">
        <source>Device Key</source>
        <translation>คีย์อุปกรณ์</translation>
    </message>
    <message id="edit">
        <source>Edit</source>
        <translation>แก้ไข</translation>
    </message>
    <message id="enable_subtitles">
        <source>Enable Subtitle</source>
        <translation>เปิดคำบรรยาย</translation>
    </message>
    <message id="enter_m3u">
        <source>Enter M3U</source>
        <translation>ป้อน M3U</translation>
    </message>
    <message id="epg">
        <source>TV Guide</source>
        <translation>ผังรายการทีวี</translation>
    </message>
    <message id="exit">
        <source>EXIT</source>
        <translation>ออก</translation>
    </message>
    <message id="exit_description">
        <source>Click Yes to exit the app. Click No to cancel.</source>
        <translation>กด ใช่ เพื่อออกจากแอป หรือกด ไม่ เพื่อยกเลิก</translation>
    </message>
    <message id="favorite">
        <source>Favorite</source>
        <translation>รายการโปรด</translation>
    </message>
    <message id="find_movie">
        <source>Find Movie</source>
        <translation>ค้นหาภาพยนตร์</translation>
    </message>
    <message id="full_guide">
        <source>Full Guide</source>
        <translation>ผังรายการทั้งหมด</translation>
    </message>
    <message id="hide_live_category">
        <source>Hide Live Categories</source>
        <translation>ซ่อนหมวดหมู่ช่องสด</translation>
    </message>
    <message id="hide_movie_category">
        <source>Hide Movie Categories</source>
        <translation>Hide Movie Categories</translation>
    </message>
    <message id="hide_series_category">
        <source>Hide Series Categories</source>
        <translation>ซ่อนหมวดหมู่ซีรีส์</translation>
    </message>
    <message id="home">
        <source>Home</source>
        <translation>หน้าหลัก</translation>
    </message>
    <message id="hour_format_12">
        <source>12 hour format</source>
        <translation>รูปแบบ 12 ชั่วโมง</translation>
    </message>
    <message id="hour_format_24">
        <source>24 hour format</source>
        <translation>รูปแบบ 24 ชั่วโมง</translation>
    </message>
    <message id="invalid_m3u_address">
        <source>Enter an address that starts with http:// or https://</source>
        <translation>ป้อนที่อยู่ที่ขึ้นต้นด้วย http:// หรือ https://</translation>
    </message>
    <message id="language">
        <source>Language</source>
        <translation>ภาษา</translation>
    </message>
    <message id="last_added_movies">
        <source>Last Added Movies</source>
        <translation>ภาพยนตร์ที่เพิ่มล่าสุด</translation>
    </message>
    <message id="last_added_series">
        <source>Last Added Series</source>
        <translation>ซีรีส์ที่เพิ่มล่าสุด</translation>
    </message>
    <message id="length">
        <source>Length</source>
        <translation>ความยาว</translation>
    </message>
    <message id="live">
        <source>Live</source>
        <translation>Live</translation>
    </message>
    <message id="live_sort">
        <source>Live Channel Sort</source>
        <translation>การเรียงช่องสด</translation>
    </message>
    <message id="live_stream_format">
        <source>Live Stream Format</source>
        <translation>รูปแบบสตรีมสด</translation>
    </message>
    <message id="live_tv">
        <source>Live TV</source>
        <translation>ทีวีสด</translation>
    </message>
    <message id="m3u_is_required">
        <source>Please enter m3u</source>
        <translation>Please enter m3u</translation>
    </message>
    <message id="mac_address">
        <source>Mac Address</source>
        <translation>ที่อยู่ Mac</translation>
    </message>
    <message id="movies">
        <source>Movies</source>
        <translation>ภาพยนตร์</translation>
    </message>
    <message id="name_is_required">
        <source>Please enter your name</source>
        <translation>โปรดป้อนชื่อของคุณ</translation>
    </message>
    <message id="net_pass">
        <source>New Password</source>
        <translation>รหัสผ่านใหม่</translation>
    </message>
    <message id="new_password_is_required">
        <source>Please enter a new password</source>
        <translation>โปรดป้อนรหัสผ่านใหม่</translation>
    </message>
    <message id="no">
        <source>No</source>
        <translation>ไม่</translation>
    </message>
    <message id="no_archive">
        <source>No archived programs to show.</source>
        <translation>ไม่มีรายการย้อนหลังให้แสดง</translation>
    </message>
    <message id="no_audio">
        <source>No audio tracks or not loading yet</source>
        <translation>ไม่มีแทร็กเสียงหรือยังโหลดไม่เสร็จ</translation>
    </message>
    <message id="no_channels">
        <source>No channels could be loaded from this playlist.</source>
        <translation>ไม่สามารถโหลดช่องจากเพลย์ลิสต์นี้ได้</translation>
    </message>
    <message id="no_information">
        <source>No information</source>
        <translation>ไม่มีข้อมูล</translation>
    </message>
    <message id="no_subtitle">
        <source>No subtitle or not loading yet</source>
        <translation>ไม่มีคำบรรยายหรือยังโหลดไม่เสร็จ</translation>
    </message>
    <message id="notification_body">
        <source>Orvane 4K Player is General Media Player and it doesnt include any content or playlists.</source>
        <translation>Orvane 4K Player เป็นเครื่องเล่นสื่อทั่วไป และไม่มีเนื้อหาหรือเพลย์ลิสต์ใดๆ รวมอยู่</translation>
    </message>
    <message id="notification_title">
        <source>Orvane 4K Player doesnt sell playlist or subscriptions</source>
        <translation>Orvane 4K Player ไม่ได้จำหน่ายเพลย์ลิสต์หรือแพ็กเกจสมาชิก</translation>
    </message>
    <message id="off">
        <source>Off</source>
        <translation>ปิด</translation>
    </message>
    <message id="ok">
        <source>OK</source>
        <translation>ตกลง</translation>
    </message>
    <message id="open_website">
        <source>Open Website</source>
        <translation>เปิดเว็บไซต์</translation>
    </message>
    <message id="order_by_added">
        <source>Order by added</source>
        <translation>เรียงตามวันที่เพิ่ม</translation>
    </message>
    <message id="order_by_number">
        <source>Order by number</source>
        <translation>เรียงตามหมายเลข</translation>
    </message>
    <message id="order_by_rating">
        <source>Order by rating</source>
        <translation>เรียงตามคะแนน</translation>
    </message>
    <message id="parent_account_password_changed">
        <source>Failed to change parent account password</source>
        <translation>เปลี่ยนรหัสผ่านบัญชีผู้ปกครองไม่สำเร็จ</translation>
    </message>
    <message id="parent_control">
        <source>Parental Control</source>
        <translation>การควบคุมโดยผู้ปกครอง</translation>
    </message>
    <message id="parent_pass_changed">
        <source>Parent password is changed successfully.</source>
        <translation>เปลี่ยนรหัสผ่านผู้ปกครองเรียบร้อยแล้ว</translation>
    </message>
    <message id="password">
        <source>Password</source>
        <translation>รหัสผ่าน</translation>
    </message>
    <message id="password_confirm_is_required">
        <source>Please confirm new password</source>
        <translation>โปรดยืนยันรหัสผ่านใหม่</translation>
    </message>
    <message id="password_not_match">
        <source>Password does not match</source>
        <translation>รหัสผ่านไม่ตรงกัน</translation>
    </message>
    <message id="pin_digits_only">
        <source>The PIN can only hold up to 4 digits</source>
        <translation>รหัส PIN มีได้ไม่เกิน 4 หลักเท่านั้น</translation>
    </message>
    <message id="pip_bottom_left">
        <source>Bottom Left</source>
        <translation>ซ้ายล่าง</translation>
    </message>
    <message id="pip_bottom_right">
        <source>Bottom Right</source>
        <translation>ขวาล่าง</translation>
    </message>
    <message id="pip_position">
        <source>PIP Position</source>
        <translation>ตำแหน่ง PIP</translation>
    </message>
    <message id="pip_top_left">
        <source>Top Left</source>
        <translation>ซ้ายบน</translation>
    </message>
    <message id="pip_top_right">
        <source>Top Right</source>
        <translation>ขวาบน</translation>
    </message>
    <message id="play">
        <source>Play</source>
        <translation>เล่น</translation>
    </message>
    <message id="play_speed">
        <source>Play Speed</source>
        <translation>ความเร็วในการเล่น</translation>
    </message>
    <message id="playback_description">
        <source>Click YES to exit the play. Click NO to cancel</source>
        <translation>กด ใช่ เพื่อออกจากการเล่น หรือกด ไม่ เพื่อยกเลิก</translation>
    </message>
    <message id="playlist">
        <source>Playlist</source>
        <translation>เพลย์ลิสต์</translation>
    </message>
    <message id="playlist_expire_date">
        <source>Playlist Expiry Date</source>
        <translation>วันหมดอายุเพลย์ลิสต์</translation>
    </message>
    <message id="playlist_name">
        <source>Playlist Name</source>
        <translation>ชื่อเพลย์ลิสต์</translation>
    </message>
    <message id="rating">
        <source>Rating</source>
        <translation>คะแนน</translation>
    </message>
    <message id="recently_viewed">
        <source>Recently Viewed</source>
        <translation>ดูล่าสุด</translation>
    </message>
    <message id="reload_portal">
        <source>Reload</source>
        <translation>โหลดใหม่</translation>
    </message>
    <message id="remove_favorites">
        <source>Remove from Favorite</source>
        <translation>ลบออกจากรายการโปรด</translation>
    </message>
    <message id="resume">
        <source>Resume</source>
        <translation>เล่นต่อ</translation>
    </message>
    <message id="resume_plyaback_from_ast_position">
        <source>Resume playback from last position?</source>
        <translation>เล่นต่อจากตำแหน่งล่าสุดหรือไม่</translation>
    </message>
    <message id="resume_to_watch">
        <source>Resume to Watch</source>
        <translation>ดูต่อ</translation>
    </message>
    <message id="search">
        <source>Search</source>
        <translation>ค้นหา</translation>
    </message>
    <message id="search_category">
        <source>Search Category</source>
        <translation>ค้นหาหมวดหมู่</translation>
    </message>
    <message id="season">
        <source>Season</source>
        <translation>ซีซั่น</translation>
    </message>
    <message id="select_background_color">
        <source>Select Background Color</source>
        <translation>เลือกสีพื้นหลัง</translation>
    </message>
    <message id="select_subtitle_color">
        <source>Select Subtitle Color</source>
        <translation>เลือกสีคำบรรยาย</translation>
    </message>
    <message id="series">
        <source>Series</source>
        <translation>ซีรีส์</translation>
    </message>
    <message id="series_finished">
        <source>This was the last episode of the series.</source>
        <translation>นี่คือตอนสุดท้ายของซีรีส์</translation>
    </message>
    <message id="settings">
        <source>Settings</source>
        <translation>การตั้งค่า</translation>
    </message>
    <message id="sort_a_z">
        <source>Order by A-Z</source>
        <translation>เรียง A-Z</translation>
    </message>
    <message id="sort_z_a">
        <source>Order by Z-A</source>
        <translation>เรียง Z-A</translation>
    </message>
    <message id="sorting">
        <source>Sorting</source>
        <translation>Sorting</translation>
    </message>
    <message id="stop_playback">
        <source>Stop Playback?</source>
        <translation>หยุดการเล่นหรือไม่</translation>
    </message>
    <message id="store_write_failed">
        <source>Your change could not be saved.</source>
        <translation>ไม่สามารถบันทึกการเปลี่ยนแปลงได้</translation>
    </message>
    <message id="str_edit_playlist">
        <source>Edit Playlist</source>
        <translation>แก้ไขเพลย์ลิสต์</translation>
    </message>
    <message id="string_default">
        <source>Default</source>
        <translation>ค่าเริ่มต้น</translation>
    </message>
    <message id="subtitel_background">
        <source>Subtitle Background</source>
        <translation>พื้นหลังคำบรรยาย</translation>
    </message>
    <message id="subtitel_color">
        <source>Subtitle Color</source>
        <translation>สีคำบรรยาย</translation>
    </message>
    <message id="subtitel_size">
        <source>Subtitle Size</source>
        <translation>ขนาดคำบรรยาย</translation>
    </message>
    <message id="subtitle">
        <source>Subtitle Track</source>
        <translation>แทร็กคำบรรยาย</translation>
    </message>
    <message id="subtitle_settings">
        <source>Subtitle Settings</source>
        <translation>การตั้งค่าคำบรรยาย</translation>
    </message>
    <message id="time_format">
        <source>Time Format</source>
        <translation>รูปแบบเวลา</translation>
    </message>
    <message id="to_add_manage">
        <source>To add/manage the playlists, use following values on website</source>
        <translation>หากต้องการเพิ่ม/จัดการเพลย์ลิสต์ ให้ใช้ข้อมูลต่อไปนี้บนเว็บไซต์</translation>
    </message>
    <message id="today">
        <source>Today</source>
        <translation>วันนี้</translation>
    </message>
    <message id="trailer">
        <source>Trailer</source>
        <translation>ตัวอย่างภาพยนตร์</translation>
    </message>
    <message id="unknown">
        <source>Unknown</source>
        <translation>ไม่ทราบ</translation>
    </message>
    <message id="update_now">
        <source>Update Now</source>
        <translation>อัปเดตเลย</translation>
    </message>
    <message id="watch_now">
        <source>Watch Now</source>
        <translation>Watch Now</translation>
    </message>
    <message id="watch_season">
        <source>Watch Season</source>
        <translation>ดูซีซั่น</translation>
    </message>
    <message id="yes">
        <source>Yes</source>
        <translation>ใช่</translation>
    </message>
</context>
</TS>
