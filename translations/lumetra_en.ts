<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="zh_CN">
<context>
    <name>AboutBox</name>
    <message>
        <source>系统介绍</source>
        <translation>About</translation>
    </message>
    <message>
        <source>Lumetra LED显示屏编辑与下载</source>
        <translation>Lumetra LED sign editor and loader</translation>
    </message>
    <message>
        <source>版本 %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>编辑LED显示屏的节目，并通过串口或U盘把节目下载到显示屏的控制卡。</source>
        <translation>Edits the programs of an LED sign and loads them into the sign&apos;s controller card over a serial link or with a USB stick.</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>ClockPanel</name>
    <message>
        <source>日期格式</source>
        <translation>Date format</translation>
    </message>
    <message>
        <source>年</source>
        <translation>Year</translation>
    </message>
    <message>
        <source>月</source>
        <translation>Month</translation>
    </message>
    <message>
        <source>日</source>
        <translation>Day</translation>
    </message>
    <message>
        <source>星期</source>
        <translation>Weekday</translation>
    </message>
    <message>
        <source>时</source>
        <translation>Hour</translation>
    </message>
    <message>
        <source>分</source>
        <translation>Minute</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>年份风格</source>
        <translation>Year style</translation>
    </message>
    <message>
        <source>4位年</source>
        <translation>4-digit year</translation>
    </message>
    <message>
        <source>2位年</source>
        <translation>2-digit year</translation>
    </message>
    <message>
        <source>显示风格</source>
        <translation>Layout</translation>
    </message>
    <message>
        <source>分行</source>
        <translation>Lines</translation>
    </message>
    <message>
        <source>单行</source>
        <translation>Single line</translation>
    </message>
    <message>
        <source>多行</source>
        <translation>Multiple lines</translation>
    </message>
    <message>
        <source>固定文字</source>
        <translation>Fixed text</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>左起点(X):</source>
        <translation>Left (X):</translation>
    </message>
    <message>
        <source>时钟信息的左起始坐标</source>
        <translation>Left edge of the clock text</translation>
    </message>
    <message>
        <source>上起点(Y):</source>
        <translation>Top (Y):</translation>
    </message>
    <message>
        <source>时钟信息的上起始坐标</source>
        <translation>Top edge of the clock text</translation>
    </message>
    <message>
        <source>行间距</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>信息行的象数点</source>
        <translation>Pixels between the lines</translation>
    </message>
    <message>
        <source>靠左</source>
        <translation>Left</translation>
    </message>
    <message>
        <source>时钟信息靠左</source>
        <translation>Clock text to the left</translation>
    </message>
    <message>
        <source>水平居中</source>
        <translation>Centre horizontally</translation>
    </message>
    <message>
        <source>时钟信息水平居中</source>
        <translation>Clock text centred horizontally</translation>
    </message>
    <message>
        <source>靠右</source>
        <translation>Right</translation>
    </message>
    <message>
        <source>时钟信息靠右</source>
        <translation>Clock text to the right</translation>
    </message>
    <message>
        <source>靠上</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>时钟信息靠上</source>
        <translation>Clock text at the top</translation>
    </message>
    <message>
        <source>垂直居中</source>
        <translation>Centre vertically</translation>
    </message>
    <message>
        <source>时钟信息垂直居中</source>
        <translation>Clock text centred vertically</translation>
    </message>
    <message>
        <source>靠下</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>时钟信息靠下</source>
        <translation>Clock text at the bottom</translation>
    </message>
    <message>
        <source>背景颜色</source>
        <translation>Background colour</translation>
    </message>
</context>
<context>
    <name>SchedulePanel</name>
    <message>
        <source>播放模式</source>
        <translation>Play mode</translation>
    </message>
    <message>
        <source>顺序播放</source>
        <translation>In turn</translation>
    </message>
    <message>
        <source>定长播放</source>
        <translation>Fixed length</translation>
    </message>
    <message>
        <source>秒</source>
        <translation>Second</translation>
    </message>
    <message>
        <source>节目属性信息</source>
        <translation>Program properties</translation>
    </message>
    <message>
        <source>定时播放</source>
        <translation>Scheduled play</translation>
    </message>
    <message>
        <source>播放日期</source>
        <translation>Play dates</translation>
    </message>
    <message>
        <source>起播日期</source>
        <translation>Start date</translation>
    </message>
    <message>
        <source>yyyy-MM-dd</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停播日期</source>
        <translation>Stop date</translation>
    </message>
    <message>
        <source>星期一</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>星期二</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>星期三</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>星期四</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>星期五</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>星期日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>播放时间</source>
        <translation>Play times</translation>
    </message>
    <message>
        <source>起播时间1</source>
        <translation>Start 1</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>停播时间</source>
        <translation>Stop</translation>
    </message>
    <message>
        <source>音量</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>0</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>8</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>9</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>10</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>起播时间2</source>
        <translation>Start 2</translation>
    </message>
    <message>
        <source>起播时间3</source>
        <translation>Start 3</translation>
    </message>
    <message>
        <source>起播时间4</source>
        <translation>Start 4</translation>
    </message>
    <message>
        <source>起播时间5</source>
        <translation>Start 5</translation>
    </message>
</context>
<context>
    <name>TFDown</name>
    <message>
        <source>节目信息下载进度</source>
        <translation>Sending programs</translation>
    </message>
    <message>
        <source>完成进度</source>
        <translation>Progress</translation>
    </message>
</context>
<context>
    <name>TFLight</name>
    <message>
        <source>亮度调节</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>白天亮度调节时间设定</source>
        <translation>Day brightness</translation>
    </message>
    <message>
        <source>白天亮度</source>
        <translation>Day brightness</translation>
    </message>
    <message>
        <source>白天亮度调节时间</source>
        <translation>Day starts at</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>晚上亮度调节时间设定</source>
        <translation>Night brightness</translation>
    </message>
    <message>
        <source>晚上亮度调节时间</source>
        <translation>Night starts at</translation>
    </message>
    <message>
        <source>晚上亮度</source>
        <translation>Night brightness</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>TFMANA</name>
    <message>
        <source>管理员使用的功能</source>
        <translation>Administrator functions</translation>
    </message>
    <message>
        <source>请输入登录密码</source>
        <translation>Enter the password</translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TFSETTIMER</name>
    <message>
        <source>开关机及校准 时间</source>
        <translation>Power schedule and clock</translation>
    </message>
    <message>
        <source>基本信息</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>注意：当按发送时对显示屏进行时间校准和定时开关机设置</source>
        <translation>Note: Send sets the sign&apos;s clock and its power-on and power-off times.</translation>
    </message>
    <message>
        <source>定时开机时间</source>
        <translation>Power on at</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>定时关机时间</source>
        <translation>Power off at</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
</context>
<context>
    <name>TF_LSBK</name>
    <message>
        <source>流水边框功能</source>
        <translation>Moving border</translation>
    </message>
    <message>
        <source>选择带流水边框</source>
        <translation>Show a moving border</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_SET1</name>
    <message>
        <source>硬件配置</source>
        <translation>Hardware configuration</translation>
    </message>
    <message>
        <source>参数设置</source>
        <translation>Parameters</translation>
    </message>
    <message>
        <source>单元板类型</source>
        <translation>Module type</translation>
    </message>
    <message>
        <source>08接口1/16扫F5,F3.75</source>
        <translation>08 interface 1/16 scan F5, F3.75</translation>
    </message>
    <message>
        <source>12接口P16,08接口背驱P10</source>
        <translation>12 interface P16, 08 interface rear-driven P10</translation>
    </message>
    <message>
        <source>08接口(P10)</source>
        <translation>08 interface (P10)</translation>
    </message>
    <message>
        <source>12接口（P10）</source>
        <translation>12 interface (P10)</translation>
    </message>
    <message>
        <source>LED显示屏大小尺寸设置</source>
        <translation>Sign size</translation>
    </message>
    <message>
        <source>显示屏宽度</source>
        <translation>Width</translation>
    </message>
    <message>
        <source>显示屏高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>屏刷新频率</source>
        <translation>Refresh rate</translation>
    </message>
    <message>
        <source>HZ</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>数据逻辑电平</source>
        <translation>Data logic level</translation>
    </message>
    <message>
        <source>OE逻辑电平</source>
        <translation>OE logic level</translation>
    </message>
    <message>
        <source>显示屏色彩设置</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>类型</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>单色</source>
        <translation>Single colour</translation>
    </message>
    <message>
        <source>双色</source>
        <translation>Red and green</translation>
    </message>
    <message>
        <source>全彩</source>
        <translation>Full colour</translation>
    </message>
    <message>
        <source>灰度</source>
        <translation>Grey levels</translation>
    </message>
    <message>
        <source>无灰度</source>
        <translation>None</translation>
    </message>
    <message>
        <source>16等级灰度</source>
        <translation>16 levels</translation>
    </message>
    <message>
        <source>256等级灰度</source>
        <translation>256 levels</translation>
    </message>
    <message>
        <source>4096等级灰度</source>
        <translation>4096 levels</translation>
    </message>
    <message>
        <source>65536等级灰度</source>
        <translation>65536 levels</translation>
    </message>
    <message>
        <source>颜色阀值</source>
        <translation>Colour threshold</translation>
    </message>
    <message>
        <source>卡的类型</source>
        <translation>Card class</translation>
    </message>
    <message>
        <source>A类卡</source>
        <translation>Class A card</translation>
    </message>
    <message>
        <source>B类卡</source>
        <translation>Class B card</translation>
    </message>
    <message>
        <source>C类卡</source>
        <translation>Class C card</translation>
    </message>
    <message>
        <source>卡地址</source>
        <translation>Card address</translation>
    </message>
    <message>
        <source>选择U盘传输带亮度调节，定时开关机及高级设置功能</source>
        <translation>The USB stick also carries brightness, power schedule and advanced settings</translation>
    </message>
    <message>
        <source>保存设置</source>
        <translation>Save settings</translation>
    </message>
    <message>
        <source>发送到控制卡</source>
        <translation>Send to card</translation>
    </message>
    <message>
        <source>读控制卡内设置</source>
        <translation>Read from card</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>用户密码修改</source>
        <translation>Change user and password</translation>
    </message>
    <message>
        <source>原用户名</source>
        <translation>Old user</translation>
    </message>
    <message>
        <source>原密码</source>
        <translation>Old password</translation>
    </message>
    <message>
        <source>新用户名</source>
        <translation>New user</translation>
    </message>
    <message>
        <source>新密码</source>
        <translation>New password</translation>
    </message>
    <message>
        <source>恢复出厂密码</source>
        <translation>Factory password</translation>
    </message>
    <message>
        <source>取消密码</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>通讯设置</source>
        <translation>Link</translation>
    </message>
    <message>
        <source>通讯方式</source>
        <translation>Link type</translation>
    </message>
    <message>
        <source>本地串口</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>TCP</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPRS/GSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>地址</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>192.168.1.200</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>本地串口参数设置</source>
        <translation>Serial port settings</translation>
    </message>
    <message>
        <source>检测屏地址</source>
        <translation>Detect address</translation>
    </message>
    <message>
        <source>单元板检测</source>
        <translation>Module test</translation>
    </message>
    <message>
        <source>通讯测试</source>
        <translation>Link test</translation>
    </message>
</context>
<context>
    <name>TF_TABLE_SIZE</name>
    <message>
        <source>插入表格</source>
        <translation>Insert table</translation>
    </message>
    <message>
        <source>表格大小</source>
        <translation>Table size</translation>
    </message>
    <message>
        <source>列数(&amp;C):</source>
        <translation>&amp;Columns:</translation>
    </message>
    <message>
        <source>行数(&amp;R):</source>
        <translation>&amp;Rows:</translation>
    </message>
    <message>
        <source>表格边框宽度</source>
        <translation>Border width</translation>
    </message>
    <message>
        <source>外边框</source>
        <translation>Outer</translation>
    </message>
    <message>
        <source>内边框</source>
        <translation>Inner</translation>
    </message>
    <message>
        <source>表格边框颜色</source>
        <translation>Border colour</translation>
    </message>
    <message>
        <source>确定(&amp;O)</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>取消(&amp;C)</source>
        <translation>&amp;Cancel</translation>
    </message>
</context>
<context>
    <name>TF_com</name>
    <message>
        <source>查找显示屏</source>
        <translation>Find display</translation>
    </message>
    <message>
        <source>自动查找</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>手动配置</source>
        <translation>Set by hand</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_seltime</name>
    <message>
        <source>编辑U盘插入到显示屏的时间</source>
        <translation>Time to set when the stick is plugged in</translation>
    </message>
    <message>
        <source>HH:mm:ss</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>确认</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TF_usb</name>
    <message>
        <source>U盘数据保存</source>
        <translation>Save to USB stick</translation>
    </message>
    <message>
        <source>请选择U盘所在的设备</source>
        <translation>Choose the USB stick</translation>
    </message>
    <message>
        <source>选择流水边框效果</source>
        <translation>Moving border</translation>
    </message>
    <message>
        <source>选择U盘带时间校准</source>
        <translation>Set the sign&apos;s clock from the stick</translation>
    </message>
    <message>
        <source>编辑时间</source>
        <translation>Edit time</translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
</context>
<context>
    <name>TMAINForm</name>
    <message>
        <source>Lumetra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>文件</source>
        <translation>File</translation>
    </message>
    <message>
        <source>节目</source>
        <translation>Program</translation>
    </message>
    <message>
        <source>设置</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>发送</source>
        <translation>Send</translation>
    </message>
    <message>
        <source>帮助</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>工具栏</source>
        <translation>Toolbar</translation>
    </message>
    <message>
        <source>节目管理</source>
        <translation>Programs</translation>
    </message>
    <message>
        <source>文本</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>时钟</source>
        <translation>Clock</translation>
    </message>
    <message>
        <source>图文</source>
        <translation>Picture</translation>
    </message>
    <message>
        <source>属性编辑窗体</source>
        <translation>Properties</translation>
    </message>
    <message>
        <source>新建</source>
        <translation>New</translation>
    </message>
    <message>
        <source>Ctrl+N</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>Ctrl+O</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>保存</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Ctrl+S</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>另存为</source>
        <translation>Save As</translation>
    </message>
    <message>
        <source>退出</source>
        <translation>Exit</translation>
    </message>
    <message>
        <source>添加节目</source>
        <translation>Add program</translation>
    </message>
    <message>
        <source>Ctrl+X</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>删除节目</source>
        <translation>Delete program</translation>
    </message>
    <message>
        <source>硬件配置</source>
        <translation>Hardware configuration</translation>
    </message>
    <message>
        <source>亮度设置</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>定时开关机设置</source>
        <translation>Power schedule</translation>
    </message>
    <message>
        <source>发送节目</source>
        <translation>Send programs</translation>
    </message>
    <message>
        <source>模拟显示</source>
        <translation>Virtual sign</translation>
    </message>
    <message>
        <source>校准时间</source>
        <translation>Set sign clock</translation>
    </message>
    <message>
        <source>强制开机</source>
        <translation>Power on</translation>
    </message>
    <message>
        <source>强制关机</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>暂停显示</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>继续显示</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>简介</source>
        <translation>About</translation>
    </message>
    <message>
        <source>新建一个显示工程</source>
        <translation>Start a new project</translation>
    </message>
    <message>
        <source>打开一个显示工程</source>
        <translation>Open a project</translation>
    </message>
    <message>
        <source>保存一个显示工程</source>
        <translation>Save the project</translation>
    </message>
    <message>
        <source>另存为一个显示工程</source>
        <translation>Save the project under another name</translation>
    </message>
    <message>
        <source>添加</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>添加一个节目</source>
        <translation>Add a program</translation>
    </message>
    <message>
        <source>删除</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>删除当前选择的节目</source>
        <translation>Delete the selected program</translation>
    </message>
    <message>
        <source>显示屏硬件设置</source>
        <translation>Sign hardware settings</translation>
    </message>
    <message>
        <source>流水边框</source>
        <translation>Moving border</translation>
    </message>
    <message>
        <source>调亮度</source>
        <translation>Brightness</translation>
    </message>
    <message>
        <source>显示屏亮度设置</source>
        <translation>Sign brightness schedule</translation>
    </message>
    <message>
        <source>定时关机</source>
        <translation>Power schedule</translation>
    </message>
    <message>
        <source>显示屏定时开关机时间设置</source>
        <translation>Sign power-on and power-off times</translation>
    </message>
    <message>
        <source>发送工程内的节目信息</source>
        <translation>Send the project&apos;s programs to the sign</translation>
    </message>
    <message>
        <source>在虚拟显示屏上预览节目</source>
        <translation>Preview the programs on a virtual sign</translation>
    </message>
    <message>
        <source>保存到U盘</source>
        <translation>Save to USB stick</translation>
    </message>
    <message>
        <source>通过U盘把数据导入显示屏</source>
        <translation>Write the programs for a USB stick to carry to the sign</translation>
    </message>
    <message>
        <source>校时</source>
        <translation>Set clock</translation>
    </message>
    <message>
        <source>校准显示屏时间</source>
        <translation>Set the sign&apos;s clock to this computer&apos;s</translation>
    </message>
    <message>
        <source>开机</source>
        <translation>On</translation>
    </message>
    <message>
        <source>强制开启显示屏</source>
        <translation>Switch the sign on</translation>
    </message>
    <message>
        <source>关机</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>强制关闭显示屏</source>
        <translation>Switch the sign off</translation>
    </message>
    <message>
        <source>暂停显示屏信息显示</source>
        <translation>Pause the sign</translation>
    </message>
    <message>
        <source>继续暂停显示屏信息显示</source>
        <translation>Resume the paused sign</translation>
    </message>
    <message>
        <source>查找显示屏</source>
        <translation>Find display</translation>
    </message>
    <message>
        <source>退出软件系统</source>
        <translation>Exit the program</translation>
    </message>
</context>
<context>
    <name>TemplateChooser</name>
    <message>
        <source>选择模板</source>
        <translation>Choose a template</translation>
    </message>
    <message>
        <source>分区模板</source>
        <translation>Zone templates</translation>
    </message>
    <message>
        <source>主分区</source>
        <translation>Main zone</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>TextPanel</name>
    <message>
        <source>在此输入要显示的文字</source>
        <translation>Type the text to show here</translation>
    </message>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>字体颜色</source>
        <translation>Text colour</translation>
    </message>
    <message>
        <source>红色</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>绿色</source>
        <translation>Green</translation>
    </message>
    <message>
        <source>黄色</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>单行处理</source>
        <translation>Single line</translation>
    </message>
    <message>
        <source>对联效果</source>
        <translation>Vertical (couplet)</translation>
    </message>
    <message>
        <source>打开</source>
        <translation>Open</translation>
    </message>
    <message>
        <source>打开文本文件</source>
        <translation>Open a text file</translation>
    </message>
    <message>
        <source>Button1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZonePropertiesPanel</name>
    <message>
        <source>节目属性</source>
        <translation>Zone properties</translation>
    </message>
    <message>
        <source>播放方式</source>
        <translation>Entry effect</translation>
    </message>
    <message>
        <source>显示屏进入显示方式</source>
        <translation>How the content enters the sign</translation>
    </message>
    <message>
        <source>动画速度</source>
        <translation>Speed (1 fastest)</translation>
    </message>
    <message>
        <source>显示屏移动的速度</source>
        <translation>How fast the content moves</translation>
    </message>
    <message>
        <source>页间停留</source>
        <translation>Stay between pages</translation>
    </message>
    <message>
        <source>固定不动</source>
        <translation>Fixed</translation>
    </message>
    <message>
        <source>播放前清场</source>
        <translation>Clear before play</translation>
    </message>
    <message>
        <source>注意：当左右移动时，页间停留为0和选择单行处理，文本之间不会出现空格。</source>
        <translation>Note: moving left or right with a stay of 0 and Single line, the texts follow without a gap.</translation>
    </message>
</context>
<context>
    <name>lumetra::AdvancedFontDialog</name>
    <message>
        <source>字体</source>
        <translation>Font</translation>
    </message>
    <message>
        <source> 像素</source>
        <translation> px</translation>
    </message>
    <message>
        <source>字体(&amp;F):</source>
        <translation>&amp;Font:</translation>
    </message>
    <message>
        <source>大小(&amp;S):</source>
        <translation>&amp;Size:</translation>
    </message>
    <message>
        <source>颜色(&amp;C):</source>
        <translation>&amp;Colour:</translation>
    </message>
    <message>
        <source>背景(&amp;B):</source>
        <translation>&amp;Background:</translation>
    </message>
    <message>
        <source>字间距(&amp;P):</source>
        <translation>Letter s&amp;pacing:</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>粗体</source>
        <translation>Bold</translation>
    </message>
    <message>
        <source>斜体</source>
        <translation>Italic</translation>
    </message>
    <message>
        <source>下划线</source>
        <translation>Underline</translation>
    </message>
    <message>
        <source>删除线</source>
        <translation>Strikeout</translation>
    </message>
    <message>
        <source>上划线</source>
        <translation>Overline</translation>
    </message>
    <message>
        <source>全部大写</source>
        <translation>All capitals</translation>
    </message>
</context>
<context>
    <name>lumetra::ClockPanel</name>
    <message>
        <source>2009年08月28日12点00分00秒</source>
        <translation>2009 Y 08 M 28 D 12 h 00 m 00 s (Chinese units)</translation>
    </message>
    <message>
        <source>细字体</source>
        <translation>Thin</translation>
    </message>
    <message>
        <source>粗字体</source>
        <translation>Bold</translation>
    </message>
</context>
<context>
    <name>lumetra::ColourButton</name>
    <message>
        <source>无</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>lumetra::ColourPicker</name>
    <message>
        <source>自动</source>
        <translation>Automatic</translation>
    </message>
    <message>
        <source>其他颜色...</source>
        <translation>More colours...</translation>
    </message>
</context>
<context>
    <name>lumetra::ControlCommands</name>
    <message>
        <source>强制开机</source>
        <translation>Power on</translation>
    </message>
    <message>
        <source>强制关机</source>
        <translation>Power off</translation>
    </message>
    <message>
        <source>暂停显示</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>继续显示</source>
        <translation>Resume</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>lumetra::CoreText</name>
    <message>
        <source>可能没有连接到控制卡或通讯线接触不好，请检查一下后重新操作。</source>
        <translation>The controller card may not be connected, or the cable has a bad contact. Check it and try again.</translation>
    </message>
    <message>
        <source>电脑可能没有串口请检查后再操作。</source>
        <translation>This computer may have no serial port. Check it and try again.</translation>
    </message>
    <message>
        <source>串口数据发送失败。</source>
        <translation>Sending over the serial port failed.</translation>
    </message>
    <message>
        <source>%1：已发送</source>
        <translation>%1: sent</translation>
    </message>
    <message>
        <source>%1：控制卡已应答</source>
        <translation>%1: the card answered</translation>
    </message>
    <message>
        <source>A类卡不支持这个功能，只有B类卡和C类卡支持。</source>
        <translation>Class A cards do not support this; only class B and C cards do.</translation>
    </message>
    <message>
        <source>没有找到显示屏,请检查硬件和通讯线。</source>
        <translation>No display found. Check the hardware and the cable.</translation>
    </message>
    <message>
        <source>探测%1......</source>
        <translation>Probing %1...</translation>
    </message>
    <message>
        <source>已经找到显示屏在%1</source>
        <translation>Display found on %1</translation>
    </message>
    <message>
        <source>通讯连接正常。</source>
        <translation>The link works.</translation>
    </message>
    <message>
        <source>A类卡请查看显示屏上是不是显示《通讯测试》,如果是通讯正常。</source>
        <translation>Class A card: if the sign shows the link test, the link works.</translation>
    </message>
    <message>
        <source>通讯测试,通讯正常。</source>
        <translation>Link test: the link works.</translation>
    </message>
    <message>
        <source>节目%1: %2</source>
        <translation>Program %1: %2</translation>
    </message>
    <message>
        <source>正在下载节目%1</source>
        <translation>Sending program %1</translation>
    </message>
    <message>
        <source>%1年%2月%3日%4点%5分%6秒%7</source>
        <translation>%1-%2-%3 %4h %5m %6s %7</translation>
    </message>
    <message>
        <source>无法写入文件 &quot;%1&quot;</source>
        <translation>Cannot write the file &quot;%1&quot;</translation>
    </message>
    <message>
        <source>无法写入文件 &quot;%1&quot;：%2</source>
        <translation>Cannot write the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>无法读取文件 &quot;%1&quot;：%2</source>
        <translation>Cannot read the file &quot;%1&quot;: %2</translation>
    </message>
    <message>
        <source>无法创建文件夹 &quot;%1&quot;</source>
        <translation>Cannot create the folder &quot;%1&quot;</translation>
    </message>
    <message>
        <source>项目文件 &quot;%1&quot; 中 [%2] 的 %3 的值 &quot;%4&quot; 不是有效的整数。</source>
        <translation>In the project file &quot;%1&quot;, the value &quot;%4&quot; of %3 in [%2] is not a valid whole number.</translation>
    </message>
    <message>
        <source>文件读错误。</source>
        <translation>The file cannot be read.</translation>
    </message>
    <message>
        <source>文件大小超出了该节目的编辑区域。</source>
        <translation>The content is larger than this program&apos;s area.</translation>
    </message>
    <message>
        <source>错误</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>分区图像太大，无法生成（%1 × %2）。</source>
        <translation>The zone picture is too large to make (%1 × %2).</translation>
    </message>
    <message>
        <source>对不起%1最多只能16节目。</source>
        <translation>Sorry, %1 takes 16 programs at most.</translation>
    </message>
    <message>
        <source>该注意显示屏的大小改变,系统对各节目做自适应调整,请<byte value="xd"/>
查看一下当前节目表中的所有节目的分区大小和信息是否还符合你的要求。</source>
        <translation>The sign&apos;s size has changed and every program was adjusted to it.<byte value="xd"/>
Please check that the zones and content of all programs are still as you want them.</translation>
    </message>
    <message>
        <source>显示屏大小:%1*%2</source>
        <translation>Sign size: %1*%2</translation>
    </message>
    <message>
        <source>注册用户:%1</source>
        <translation>User: %1</translation>
    </message>
    <message>
        <source>节目%1 分区%2：%3</source>
        <translation>Program %1 zone %2: %3</translation>
    </message>
    <message>
        <source>节目%1：%2</source>
        <translation>Program %1: %2</translation>
    </message>
    <message>
        <source>有%1页，但节目只发送%2屏（按最后一个分区“分区%3”的页数），第%4页起不会显示。请把内容最多的分区放在最后，或缩短这个分区的内容。</source>
        <translation>has %1 pages, but the program sends %2 screens (the page count of its last zone, &quot;Zone %3&quot;); pages from %4 on will not show. Put the zone with the most content last, or shorten this zone&apos;s content.</translation>
    </message>
    <message>
        <source>内容超出控制卡能接收的%1行，只发送前%2页（共%3页）。请缩短内容，或分到几个节目里。</source>
        <translation>The content is longer than the %1 rows the card takes; only the first %2 of %3 pages are sent. Shorten the content or spread it over several programs.</translation>
    </message>
    <message>
        <source>文本文件“%1”不存在，分区是空的。请输入文本后保存。</source>
        <translation>The text file &quot;%1&quot; does not exist; the zone is empty. Type the text and save.</translation>
    </message>
    <message>
        <source>字高%1点，比分区高度%2点高，字的下部会被切掉。请选小一些的字号，或把分区加高。</source>
        <translation>The characters are %1 LEDs high, more than the zone&apos;s %2: their lower part is cut off. Choose a smaller size or make the zone higher.</translation>
    </message>
    <message>
        <source>竖排的字高%1点，比分区宽度%2点宽，字会被切掉。请选小一些的字号，或把分区加宽。</source>
        <translation>The vertical characters are %1 LEDs wide, more than the zone&apos;s %2: they are cut off. Choose a smaller size or make the zone wider.</translation>
    </message>
    <message>
        <source>时钟的文字要%1×%2点，分区只有%3×%4点，超出的部分不会显示。请选小一些的字号、少显示几项，或把分区加大。</source>
        <translation>The clock needs %1×%2 LEDs, the zone has only %3×%4; the rest will not show. Choose a smaller size, show fewer items or make the zone larger.</translation>
    </message>
    <message>
        <source>图文文件“%1”不存在，分区不会发送。请在“进入编辑”里重新编辑并保存。</source>
        <translation>The picture document &quot;%1&quot; does not exist; the zone is not sent. Edit it again under &quot;Edit content&quot; and save.</translation>
    </message>
    <message>
        <source>定时播放的停播日期%1早于起播日期%2，节目永远不会播放。请改正播放日期。</source>
        <translation>The scheduled stop date %1 is before the start date %2: the program never plays. Correct the play dates.</translation>
    </message>
    <message>
        <source>定时播放的停播日期%1已经过去，节目不会再播放。请改停播日期，或取消“定时播放”。</source>
        <translation>The scheduled stop date %1 has passed: the program will not play again. Change the stop date or clear &quot;Scheduled play&quot;.</translation>
    </message>
    <message>
        <source>定时播放一个星期几也没有选，节目不会播放。请至少选一天。</source>
        <translation>Scheduled play has no weekday chosen: the program does not play. Choose one day at least.</translation>
    </message>
    <message>
        <source>定时播放的五个播放时间段都是空的（起播时间等于停播时间），节目不会播放。请设一个时间段。</source>
        <translation>All five scheduled play times are empty (start equals stop): the program does not play. Set one play time.</translation>
    </message>
    <message>
        <source>单字%1个LED灯大小</source>
        <translation>%1-LED characters</translation>
    </message>
    <message>
        <source>立即显示向左移动</source>
        <translation>Show, then move left</translation>
    </message>
    <message>
        <source>立即显示向右移动</source>
        <translation>Show, then move right</translation>
    </message>
    <message>
        <source>立即显示向上移动</source>
        <translation>Show, then move up</translation>
    </message>
    <message>
        <source>立即显示向下移动</source>
        <translation>Show, then move down</translation>
    </message>
    <message>
        <source>翻页</source>
        <translation>Page turn</translation>
    </message>
    <message>
        <source>从右向左移动</source>
        <translation>Move in from the right</translation>
    </message>
    <message>
        <source>从左向右移动</source>
        <translation>Move in from the left</translation>
    </message>
    <message>
        <source>从下向上移动</source>
        <translation>Move in from below</translation>
    </message>
    <message>
        <source>从上向下移动</source>
        <translation>Move in from above</translation>
    </message>
    <message>
        <source>从上到下卷入</source>
        <translation>Roll in from the top</translation>
    </message>
    <message>
        <source>从下到上卷入</source>
        <translation>Roll in from the bottom</translation>
    </message>
    <message>
        <source>左卷帘</source>
        <translation>Blind from the left</translation>
    </message>
    <message>
        <source>右卷帘</source>
        <translation>Blind from the right</translation>
    </message>
    <message>
        <source>随机</source>
        <translation>Random</translation>
    </message>
    <message>
        <source>1(最快档)</source>
        <translation>1 (fastest)</translation>
    </message>
    <message>
        <source>40(最慢档)</source>
        <translation>40 (slowest)</translation>
    </message>
    <message>
        <source>1(最暗)</source>
        <translation>1 (darkest)</translation>
    </message>
    <message>
        <source>200(最亮)</source>
        <translation>200 (brightest)</translation>
    </message>
    <message>
        <source>户内屏</source>
        <translation>Indoor</translation>
    </message>
    <message>
        <source>P16单元板</source>
        <translation>P16 module</translation>
    </message>
    <message>
        <source>P10单元板</source>
        <translation>P10 module</translation>
    </message>
    <message>
        <source>单色</source>
        <translation>Single colour</translation>
    </message>
    <message>
        <source>双色</source>
        <translation>Red and green</translation>
    </message>
    <message>
        <source>全彩</source>
        <translation>Full colour</translation>
    </message>
    <message>
        <source>本地串口通讯</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>TCP通讯</source>
        <translation>TCP link</translation>
    </message>
    <message>
        <source>A类卡</source>
        <translation>Class A card</translation>
    </message>
    <message>
        <source>B类卡</source>
        <translation>Class B card</translation>
    </message>
    <message>
        <source>C类卡</source>
        <translation>Class C card</translation>
    </message>
    <message>
        <source>宋体</source>
        <translation>SimSun</translation>
    </message>
    <message>
        <source>黑体</source>
        <translation>SimHei</translation>
    </message>
    <message>
        <source>星期日</source>
        <translation>Sunday</translation>
    </message>
    <message>
        <source>星期一</source>
        <translation>Monday</translation>
    </message>
    <message>
        <source>星期二</source>
        <translation>Tuesday</translation>
    </message>
    <message>
        <source>星期三</source>
        <translation>Wednesday</translation>
    </message>
    <message>
        <source>星期四</source>
        <translation>Thursday</translation>
    </message>
    <message>
        <source>星期五</source>
        <translation>Friday</translation>
    </message>
    <message>
        <source>星期六</source>
        <translation>Saturday</translation>
    </message>
    <message>
        <source>文件 &quot;%1&quot; 是 UTF-16 编码的文本，无法读取：请把它存为 GBK（ANSI）编码。</source>
        <translation>The file &quot;%1&quot; is UTF-16 text and cannot be read: save it in GBK (ANSI) encoding.</translation>
    </message>
    <message>
        <source>项目文件 &quot;%1&quot; 是带 BOM 的 UTF-8 文本：已按 UTF-8 读取，保存时存为 GBK。</source>
        <translation>Project file &quot;%1&quot; is UTF-8 text with a BOM: it was read as UTF-8 and will be saved as GBK.</translation>
    </message>
    <message>
        <source>项目文件 &quot;%1&quot; 中 [%2] 的 %3 的值 %4 超出 %5…%6，按 %7 读取。</source>
        <translation>Project file &quot;%1&quot;: the value %4 of %3 in [%2] is outside %5…%6 and is read as %7.</translation>
    </message>
    <message>
        <source>文件夹 &quot;%1&quot; 是指向项目文件夹以外的链接，不写入。</source>
        <translation>The folder &quot;%1&quot; is a link to outside the project folder; nothing is written there.</translation>
    </message>
    <message>
        <source>是文件夹，不是文件</source>
        <translation>is a folder, not a file</translation>
    </message>
    <message>
        <source>是设备或其他特殊文件，不是普通文件</source>
        <translation>is a device or another special file, not a regular file</translation>
    </message>
    <message>
        <source>项目文件 &quot;%1&quot; 不存在。</source>
        <translation>The project file &quot;%1&quot; does not exist.</translation>
    </message>
    <message>
        <source>项目文件 &quot;%1&quot; %2。</source>
        <translation>The project file &quot;%1&quot; %2.</translation>
    </message>
    <message>
        <source>显示屏大小 %1×%2（宽×高）超出了控制卡的范围：宽度须在 %3…%4 之间，高度须在 %3…%5 之间。</source>
        <translation>The sign size %1×%2 (width × height) is beyond what the controller card takes: the width must be %3…%4, the height %3…%5.</translation>
    </message>
    <message>
        <source>文档超过了 %1 个字符的上限。</source>
        <translation>The document is beyond the limit of %1 characters.</translation>
    </message>
    <message>
        <source>文档超过了 %1 个段落的上限。</source>
        <translation>The document is beyond the limit of %1 paragraphs.</translation>
    </message>
    <message>
        <source>文档超过了 %1 段不同格式文字的上限。</source>
        <translation>The document is beyond the limit of %1 runs of differently formatted text.</translation>
    </message>
    <message>
        <source>文档的表格超过了 %1 个单元格的上限（嵌套的表格每深一层加倍计算）。</source>
        <translation>The document's tables are beyond the limit of %1 cells (each level of nesting counts double).</translation>
    </message>
    <message>
        <source>文档的图片超过了共 %1 个像素的上限。</source>
        <translation>The document's pictures are beyond the limit of %1 pixels in all.</translation>
    </message>
    <message>
        <source>%1 个节目中有 %2 个的装载帧没有得到控制卡的应答。</source>
        <translation>%2 of %1 programs: the controller card did not answer the transfer-load frame.</translation>
    </message>
    <message>
        <source>数据没有导入成功。</source>
        <translation>The data was not written.</translation>
    </message>
    <message>
        <source>节目%1不存在（共%2个节目）。</source>
        <translation>Program %1 does not exist (there are %2 programs).</translation>
    </message>
    <message>
        <source>节目%1没有分区%2（共%3个分区）。</source>
        <translation>Program %1 has no zone %2 (it has %3 zones).</translation>
    </message>
    <message>
        <source>节目%1没有要发送的行。</source>
        <translation>Program %1 has no rows to send.</translation>
    </message>
</context>
<context>
    <name>lumetra::DocumentActions</name>
    <message>
        <source>查找(&amp;F)...</source>
        <translation>&amp;Find...</translation>
    </message>
    <message>
        <source>查找下一个(&amp;N)</source>
        <translation>Find &amp;Next</translation>
    </message>
    <message>
        <source>替换(&amp;R)...</source>
        <translation>&amp;Replace...</translation>
    </message>
    <message>
        <source>剪切(&amp;T)</source>
        <translation>Cu&amp;t</translation>
    </message>
    <message>
        <source>复制(&amp;C)</source>
        <translation>&amp;Copy</translation>
    </message>
    <message>
        <source>粘贴(&amp;P)</source>
        <translation>&amp;Paste</translation>
    </message>
    <message>
        <source>撤消(&amp;U)</source>
        <translation>&amp;Undo</translation>
    </message>
    <message>
        <source>重做(&amp;R)</source>
        <translation>&amp;Redo</translation>
    </message>
    <message>
        <source>全选(&amp;A)</source>
        <translation>Select &amp;All</translation>
    </message>
    <message>
        <source>选择性粘贴(&amp;S)...</source>
        <translation>Paste &amp;Special...</translation>
    </message>
    <message>
        <source>图片(&amp;P)...</source>
        <translation>&amp;Picture...</translation>
    </message>
    <message>
        <source>文件(&amp;F)...</source>
        <translation>&amp;File...</translation>
    </message>
    <message>
        <source>符号(&amp;S)...</source>
        <translation>&amp;Symbol...</translation>
    </message>
    <message>
        <source>显示特殊字符(&amp;S)</source>
        <translation>&amp;Show Special Characters</translation>
    </message>
    <message>
        <source>大写</source>
        <translation>UPPER CASE</translation>
    </message>
    <message>
        <source>小写</source>
        <translation>lower case</translation>
    </message>
    <message>
        <source>句首大写</source>
        <translation>Sentence case</translation>
    </message>
    <message>
        <source>每个单词首字母大写</source>
        <translation>Title Case</translation>
    </message>
    <message>
        <source>切换大小写</source>
        <translation>tOGGLE cASE</translation>
    </message>
    <message>
        <source>粗体(&amp;B)</source>
        <translation>&amp;Bold</translation>
    </message>
    <message>
        <source>斜体(&amp;I)</source>
        <translation>&amp;Italic</translation>
    </message>
    <message>
        <source>下划线(&amp;U)</source>
        <translation>&amp;Underline</translation>
    </message>
    <message>
        <source>删除线(&amp;K)</source>
        <translation>Stri&amp;keout</translation>
    </message>
    <message>
        <source>上划线(&amp;O)</source>
        <translation>&amp;Overline</translation>
    </message>
    <message>
        <source>全部大写(&amp;A)</source>
        <translation>&amp;All Capitals</translation>
    </message>
    <message>
        <source>增大字体(&amp;G)</source>
        <translation>&amp;Grow Font</translation>
    </message>
    <message>
        <source>减小字体(&amp;S)</source>
        <translation>&amp;Shrink Font</translation>
    </message>
    <message>
        <source>增大一磅(&amp;R)</source>
        <translation>G&amp;row by One Point</translation>
    </message>
    <message>
        <source>减小一磅(&amp;H)</source>
        <translation>S&amp;hrink by One Point</translation>
    </message>
    <message>
        <source>文字颜色(&amp;C)...</source>
        <translation>Text &amp;Colour...</translation>
    </message>
    <message>
        <source>文字背景颜色(&amp;K)...</source>
        <translation>Text Bac&amp;kground Colour...</translation>
    </message>
    <message>
        <source>字体(&amp;F)... (Standard)</source>
        <translation>&amp;Font... (Standard)</translation>
    </message>
    <message>
        <source>字体(&amp;F)... (Advanced)</source>
        <translation>&amp;Font... (Advanced)</translation>
    </message>
    <message>
        <source>左对齐(&amp;L)</source>
        <translation>Align &amp;Left</translation>
    </message>
    <message>
        <source>居中(&amp;E)</source>
        <translation>C&amp;entre</translation>
    </message>
    <message>
        <source>右对齐(&amp;R)</source>
        <translation>Align &amp;Right</translation>
    </message>
    <message>
        <source>两端对齐(&amp;J)</source>
        <translation>&amp;Justify</translation>
    </message>
    <message>
        <source>减少缩进(&amp;D)</source>
        <translation>&amp;Decrease Indent</translation>
    </message>
    <message>
        <source>增加缩进(&amp;I)</source>
        <translation>&amp;Increase Indent</translation>
    </message>
    <message>
        <source>段落背景颜色(&amp;B)...</source>
        <translation>Paragraph &amp;Background Colour...</translation>
    </message>
    <message>
        <source>背景(&amp;B)...</source>
        <translation>&amp;Background...</translation>
    </message>
    <message>
        <source>背景颜色(&amp;C)...</source>
        <translation>Background &amp;Colour...</translation>
    </message>
    <message>
        <source>填充颜色(&amp;F)...</source>
        <translation>&amp;Fill Colour...</translation>
    </message>
    <message>
        <source>对象属性(&amp;I)...</source>
        <translation>&amp;Item Properties...</translation>
    </message>
    <message>
        <source>在左侧插入列(&amp;L)</source>
        <translation>Insert Column &amp;Left</translation>
    </message>
    <message>
        <source>在右侧插入列(&amp;R)</source>
        <translation>Insert Column &amp;Right</translation>
    </message>
    <message>
        <source>在上方插入行(&amp;A)</source>
        <translation>Insert Row &amp;Above</translation>
    </message>
    <message>
        <source>在下方插入行(&amp;B)</source>
        <translation>Insert Row &amp;Below</translation>
    </message>
    <message>
        <source>删除行(&amp;W)</source>
        <translation>Delete Ro&amp;ws</translation>
    </message>
    <message>
        <source>删除列(&amp;O)</source>
        <translation>Delete C&amp;olumns</translation>
    </message>
    <message>
        <source>删除表格(&amp;D)</source>
        <translation>&amp;Delete Table</translation>
    </message>
    <message>
        <source>合并单元格(&amp;M)</source>
        <translation>&amp;Merge Cells</translation>
    </message>
    <message>
        <source>拆分单元格(&amp;P)</source>
        <translation>S&amp;plit Cells</translation>
    </message>
    <message>
        <source>表格(&amp;T)</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>列(&amp;C)</source>
        <translation>&amp;Columns</translation>
    </message>
    <message>
        <source>行(&amp;R)</source>
        <translation>&amp;Rows</translation>
    </message>
    <message>
        <source>单元格(&amp;E)</source>
        <translation>C&amp;ell</translation>
    </message>
    <message>
        <source>左边框(&amp;L)</source>
        <translation>&amp;Left Border</translation>
    </message>
    <message>
        <source>右边框(&amp;R)</source>
        <translation>&amp;Right Border</translation>
    </message>
    <message>
        <source>上边框(&amp;T)</source>
        <translation>&amp;Top Border</translation>
    </message>
    <message>
        <source>下边框(&amp;B)</source>
        <translation>&amp;Bottom Border</translation>
    </message>
    <message>
        <source>所有边框(&amp;A)</source>
        <translation>&amp;All Borders</translation>
    </message>
    <message>
        <source>无边框(&amp;N)</source>
        <translation>&amp;No Border</translation>
    </message>
    <message>
        <source>顶端(&amp;T)</source>
        <translation>&amp;Top</translation>
    </message>
    <message>
        <source>居中(&amp;M)</source>
        <translation>&amp;Middle</translation>
    </message>
    <message>
        <source>底端(&amp;B)</source>
        <translation>&amp;Bottom</translation>
    </message>
    <message>
        <source>默认(&amp;D)</source>
        <translation>&amp;Default</translation>
    </message>
    <message>
        <source>显示网格线(&amp;G)</source>
        <translation>Show &amp;Grid Lines</translation>
    </message>
    <message>
        <source>表格属性(&amp;P)...</source>
        <translation>Table &amp;Properties...</translation>
    </message>
    <message>
        <source>更改大小写(&amp;A)</source>
        <translation>Ch&amp;ange Case</translation>
    </message>
    <message>
        <source>大小</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>样式</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>选择(&amp;T)</source>
        <translation>Selec&amp;t</translation>
    </message>
    <message>
        <source>排列单元格内容(&amp;N)</source>
        <translation>Alig&amp;n Cell Content</translation>
    </message>
    <message>
        <source>单元格边框(&amp;E)</source>
        <translation>C&amp;ell Borders</translation>
    </message>
    <message>
        <source>图片文件 (*.bmp *.png *.jpg *.jpeg *.gif *.BMP *.PNG *.JPG *.JPEG *.GIF);;所有文件 (*)</source>
        <translation>Pictures (*.bmp *.png *.jpg *.jpeg *.gif *.BMP *.PNG *.JPG *.JPEG *.GIF);;All files (*)</translation>
    </message>
    <message>
        <source>插入图片</source>
        <translation>Insert Picture</translation>
    </message>
    <message>
        <source>插入文件</source>
        <translation>Insert File</translation>
    </message>
    <message>
        <source>所有支持的文件 (*.rtf *.zvf *.txt *.bmp *.png *.jpg *.jpeg *.gif *.RTF *.ZVF *.TXT);;RTF 文件 (*.rtf *.RTF);;ZaVivEvov Format Files (*.zvf);;文本文件 (*.txt *.TXT);;所有文件 (*)</source>
        <translation>All supported files (*.rtf *.zvf *.txt *.bmp *.png *.jpg *.jpeg *.gif *.RTF *.ZVF *.TXT);;RTF files (*.rtf *.RTF);;ZaVivEvov Format Files (*.zvf);;Text files (*.txt *.TXT);;All files (*)</translation>
    </message>
    <message>
        <source>背景图片</source>
        <translation>Background Picture</translation>
    </message>
</context>
<context>
    <name>lumetra::FindReplaceDialog</name>
    <message>
        <source>查找内容(&amp;N):</source>
        <translation>Fi&amp;nd what:</translation>
    </message>
    <message>
        <source>替换为(&amp;P):</source>
        <translation>Re&amp;place with:</translation>
    </message>
    <message>
        <source>区分大小写(&amp;M)</source>
        <translation>&amp;Match case</translation>
    </message>
    <message>
        <source>全字匹配(&amp;W)</source>
        <translation>Whole &amp;words</translation>
    </message>
    <message>
        <source>向上查找(&amp;U)</source>
        <translation>Search &amp;up</translation>
    </message>
    <message>
        <source>查找下一个(&amp;F)</source>
        <translation>&amp;Find Next</translation>
    </message>
    <message>
        <source>替换(&amp;R)</source>
        <translation>&amp;Replace</translation>
    </message>
    <message>
        <source>全部替换(&amp;A)</source>
        <translation>Replace &amp;All</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>替换</source>
        <translation>Replace</translation>
    </message>
    <message>
        <source>查找</source>
        <translation>Find</translation>
    </message>
    <message>
        <source>找不到“%1”。</source>
        <translation>&quot;%1&quot; not found.</translation>
    </message>
    <message>
        <source>已替换 %1 处。</source>
        <translation>%1 replaced.</translation>
    </message>
</context>
<context>
    <name>lumetra::ItemPropertiesDialog</name>
    <message>
        <source> 像素</source>
        <translation> px</translation>
    </message>
    <message>
        <source>图片属性</source>
        <translation>Picture Properties</translation>
    </message>
    <message>
        <source>宽度(&amp;W):</source>
        <translation>&amp;Width:</translation>
    </message>
    <message>
        <source>高度(&amp;H):</source>
        <translation>&amp;Height:</translation>
    </message>
    <message>
        <source>单元格属性</source>
        <translation>Cell Properties</translation>
    </message>
    <message>
        <source>默认</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>顶端</source>
        <translation>Top</translation>
    </message>
    <message>
        <source>居中</source>
        <translation>Middle</translation>
    </message>
    <message>
        <source>底端</source>
        <translation>Bottom</translation>
    </message>
    <message>
        <source>背景颜色(&amp;B):</source>
        <translation>&amp;Background colour:</translation>
    </message>
    <message>
        <source>内容对齐(&amp;A):</source>
        <translation>&amp;Align content:</translation>
    </message>
</context>
<context>
    <name>lumetra::PasteSpecialDialog</name>
    <message>
        <source>选择性粘贴</source>
        <translation>Paste Special</translation>
    </message>
    <message>
        <source>粘贴为(&amp;A):</source>
        <translation>Paste &amp;as:</translation>
    </message>
    <message>
        <source>RTF 格式文本</source>
        <translation>RTF text</translation>
    </message>
    <message>
        <source>无格式文本</source>
        <translation>Plain text</translation>
    </message>
    <message>
        <source>图片</source>
        <translation>Picture</translation>
    </message>
</context>
<context>
    <name>lumetra::PortSetupDialog</name>
    <message>
        <source>设置窗体</source>
        <translation>Port settings</translation>
    </message>
    <message>
        <source>串口设置</source>
        <translation>Serial port</translation>
    </message>
    <message>
        <source>端口</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>波特率</source>
        <translation>Baud rate</translation>
    </message>
    <message>
        <source>确定</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>取消</source>
        <translation>Cancel</translation>
    </message>
</context>
<context>
    <name>lumetra::ProgramNavigator</name>
    <message>
        <source>%1属性信息</source>
        <translation>%1 properties</translation>
    </message>
    <message>
        <source>%1%2</source>
        <comment>program and zone caption</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>请确定是否删除%1?<byte value="xd"/>
删除则按&apos;Yes&apos;,不则按&apos;NO&apos;.</source>
        <translation>Do you want to delete %1?<byte value="xd"/>
Press &apos;Yes&apos; to delete, &apos;NO&apos; to keep it.</translation>
    </message>
</context>
<context>
    <name>lumetra::ProgramTree</name>
    <message>
        <source>文</source>
        <comment>icon letter of a text zone</comment>
        <translation>T</translation>
    </message>
    <message>
        <source>时</source>
        <comment>icon letter of a clock zone</comment>
        <translation>C</translation>
    </message>
    <message>
        <source>图</source>
        <comment>icon letter of a picture zone</comment>
        <translation>I</translation>
    </message>
    <message>
        <source>屏</source>
        <comment>icon letter of the display</comment>
        <translation>D</translation>
    </message>
    <message>
        <source>节</source>
        <comment>icon letter of a program</comment>
        <translation>P</translation>
    </message>
    <message>
        <source>显示屏-%1</source>
        <translation>Display %1</translation>
    </message>
    <message>
        <source>节目%1</source>
        <translation>Program %1</translation>
    </message>
    <message>
        <source>分区%1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>单击选择对应项目</source>
        <translation>Click to select</translation>
    </message>
</context>
<context>
    <name>lumetra::PropertyWindow</name>
    <message>
        <source>进入编辑</source>
        <translation>Edit content</translation>
    </message>
    <message>
        <source>分区坐标</source>
        <translation>Zone position</translation>
    </message>
    <message>
        <source>起点X</source>
        <translation>Left X</translation>
    </message>
    <message>
        <source>起点Y</source>
        <translation>Top Y</translation>
    </message>
    <message>
        <source>高度</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>宽度</source>
        <translation>Width</translation>
    </message>
</context>
<context>
    <name>lumetra::SavingWindow</name>
    <message>
        <source>正在保存节目信息中</source>
        <translation>Saving the programs</translation>
    </message>
</context>
<context>
    <name>lumetra::SendCheckWindow</name>
    <message>
        <source>发送前检查</source>
        <translation>Check before sending</translation>
    </message>
    <message>
        <source>关闭</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>下面%1项在显示屏上不会像编辑时那样显示，仍可以发送：</source>
        <translation>These %1 items will not show on the sign as edited; you can still send:</translation>
    </message>
</context>
<context>
    <name>lumetra::SendCommands</name>
    <message>
        <source>请确定是否发送当前这些节目到显示屏内?<byte value="xd"/>
发送按&apos;Yes&apos;,不发送按&apos;NO&apos;.</source>
        <translation>Do you want to send these programs to the sign?<byte value="xd"/>
Press &apos;Yes&apos; to send, &apos;NO&apos; not to.</translation>
    </message>
</context>
<context>
    <name>lumetra::SignPreview</name>
    <message>
        <source>找不到模拟显示程序 %1。</source>
        <translation>The virtual sign program %1 was not found.</translation>
    </message>
    <message>
        <source>模拟显示程序没有启动: %1</source>
        <translation>The virtual sign did not start: %1</translation>
    </message>
</context>
<context>
    <name>lumetra::SplashWindow</name>
    <message>
        <source>无法读取图片 &quot;%1&quot;: %2</source>
        <translation>Cannot read the picture &quot;%1&quot;: %2</translation>
    </message>
</context>
<context>
    <name>lumetra::SymbolDialog</name>
    <message>
        <source>CJK 符号和标点</source>
        <translation>CJK symbols and punctuation</translation>
    </message>
    <message>
        <source>全角字符</source>
        <translation>Full-width forms</translation>
    </message>
    <message>
        <source>通用标点</source>
        <translation>General punctuation</translation>
    </message>
    <message>
        <source>拉丁字母补充</source>
        <translation>Latin-1 supplement</translation>
    </message>
    <message>
        <source>希腊字母</source>
        <translation>Greek</translation>
    </message>
    <message>
        <source>箭头</source>
        <translation>Arrows</translation>
    </message>
    <message>
        <source>数学运算符</source>
        <translation>Mathematical operators</translation>
    </message>
    <message>
        <source>制表符</source>
        <translation>Box drawing</translation>
    </message>
    <message>
        <source>几何图形</source>
        <translation>Geometric shapes</translation>
    </message>
    <message>
        <source>杂项符号</source>
        <translation>Miscellaneous symbols</translation>
    </message>
    <message>
        <source>带圈字母数字</source>
        <translation>Enclosed alphanumerics</translation>
    </message>
    <message>
        <source>符号</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <source>插入(&amp;I)</source>
        <translation>&amp;Insert</translation>
    </message>
</context>
<context>
    <name>lumetra::TFDown</name>
    <message>
        <source>正在下载节目1</source>
        <translation>Sending program 1</translation>
    </message>
    <message>
        <source>正在下载节目%1</source>
        <translation>Sending program %1</translation>
    </message>
</context>
<context>
    <name>lumetra::TFLight</name>
    <message>
        <source>亮度调节</source>
        <translation>Brightness</translation>
    </message>
</context>
<context>
    <name>lumetra::TFMANA</name>
    <message>
        <source>密码错误,请重新录入。</source>
        <translation>Wrong password. Please enter it again.</translation>
    </message>
</context>
<context>
    <name>lumetra::TFSETTIMER</name>
    <message>
        <source>开关机及校准时间</source>
        <translation>Power schedule and clock</translation>
    </message>
</context>
<context>
    <name>lumetra::TF_LSBK</name>
    <message>
        <source>流水边框</source>
        <translation>Moving border</translation>
    </message>
</context>
<context>
    <name>lumetra::TF_SET1</name>
    <message>
        <source>所有卡</source>
        <translation>All cards</translation>
    </message>
    <message>
        <source>发送到控制卡</source>
        <translation>Send to card</translation>
    </message>
    <message>
        <source>读控制卡内设置</source>
        <translation>Read from card</translation>
    </message>
    <message>
        <source>信息提示</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>通讯测试</source>
        <translation>Link test</translation>
    </message>
    <message>
        <source>请输入TCP通讯的地址（IP地址或主机名）和端口。</source>
        <translation>Enter the TCP link&apos;s address (IP address or host name) and port.</translation>
    </message>
    <message>
        <source>用户信息录入不正确.</source>
        <translation>The user or password is not correct.</translation>
    </message>
</context>
<context>
    <name>lumetra::TF_usb</name>
    <message>
        <source>正在下载节目%1</source>
        <translation>Sending program %1</translation>
    </message>
    <message>
        <source>数据没有导入成功。</source>
        <translation>The data was not written.</translation>
    </message>
    <message>
        <source>数据导入到%1盘。</source>
        <translation>The data was written to %1.</translation>
    </message>
</context>
<context>
    <name>lumetra::TForm3</name>
    <message>
        <source>图形-文字-表格混合编辑</source>
        <translation>Picture, text and table editor</translation>
    </message>
    <message>
        <source>请注意:分区已经修改</source>
        <translation>Note: the zone was changed</translation>
    </message>
    <message>
        <source>现在保存图文分区修改吗?</source>
        <translation>Save the changes to the picture zone now?</translation>
    </message>
    <message>
        <source>超文本编辑区域</source>
        <translation>Rich-text editing area</translation>
    </message>
    <message>
        <source>如果要修改对应字的字体，颜色和大小，请先选择修改的字内容。</source>
        <translation>To change the font, colour or size of text, select the text first.</translation>
    </message>
    <message>
        <source>当录入完信息后，请按工具栏</source>
        <translation>When the content is typed, press the toolbar&apos;s</translation>
    </message>
    <message>
        <source>按钮，阅览分区信息</source>
        <translation>button to preview the zone</translation>
    </message>
    <message>
        <source>编辑好信息如果要保存当前信息，请按工具栏</source>
        <translation>To keep the content for later use, press the toolbar&apos;s</translation>
    </message>
    <message>
        <source>，方便多次调用。</source>
        <translation>.</translation>
    </message>
    <message>
        <source>分区放大阅览</source>
        <translation>Zone preview</translation>
    </message>
    <message>
        <source>点击鼠标右键可以放大</source>
        <translation>Right-click to zoom</translation>
    </message>
    <message>
        <source>如果分区放大阅览的蓝线压着字，请调节行距，字体大小，或分区大小</source>
        <translation>If the blue line crosses the text, change the line spacing, the font size or the zone&apos;s size</translation>
    </message>
    <message>
        <source>放大%1倍</source>
        <translation>Zoom %1×</translation>
    </message>
    <message>
        <source>文件(&amp;F)</source>
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>新建文件</source>
        <translation>New</translation>
    </message>
    <message>
        <source>打开文件</source>
        <translation>Open...</translation>
    </message>
    <message>
        <source>保存文件</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>另保存文件</source>
        <translation>Save As...</translation>
    </message>
    <message>
        <source>退出(&amp;X)</source>
        <translation>E&amp;xit</translation>
    </message>
    <message>
        <source>编辑(&amp;E)</source>
        <translation>&amp;Edit</translation>
    </message>
    <message>
        <source>字体(&amp;N)</source>
        <translation>Fo&amp;nt</translation>
    </message>
    <message>
        <source>段落(&amp;P)</source>
        <translation>&amp;Paragraph</translation>
    </message>
    <message>
        <source>格式(&amp;O)</source>
        <translation>F&amp;ormat</translation>
    </message>
    <message>
        <source>插入(&amp;I)</source>
        <translation>&amp;Insert</translation>
    </message>
    <message>
        <source>表格(&amp;T)</source>
        <translation>&amp;Table</translation>
    </message>
    <message>
        <source>插入表格</source>
        <translation>Insert table</translation>
    </message>
    <message>
        <source>阅览编辑</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>关闭编辑</source>
        <translation>Close editor</translation>
    </message>
    <message>
        <source>文字的行间距</source>
        <translation>Space between the lines</translation>
    </message>
    <message>
        <source>行距</source>
        <translation>Line spacing</translation>
    </message>
    <message>
        <source>下移</source>
        <translation>Shift down</translation>
    </message>
</context>
<context>
    <name>lumetra::TMAINForm</name>
    <message>
        <source>显示屏整体阅览</source>
        <translation>Whole sign</translation>
    </message>
    <message>
        <source>分区放大阅览</source>
        <translation>Zone preview</translation>
    </message>
    <message>
        <source>设置文本分区</source>
        <translation>Make it a text zone</translation>
    </message>
    <message>
        <source>设置成时钟分区</source>
        <translation>Make it a clock zone</translation>
    </message>
    <message>
        <source>设置成图文分区</source>
        <translation>Make it a picture zone</translation>
    </message>
    <message>
        <source>放大%1倍</source>
        <translation>Zoom %1×</translation>
    </message>
    <message>
        <source>正在与控制卡通讯，请稍候……</source>
        <translation>Talking to the controller card, please wait...</translation>
    </message>
    <message>
        <source>请确定是否退出该系统?<byte value="xd"/>
退出按&apos;Yes&apos;,不退出按&apos;NO&apos;.</source>
        <translation>Do you want to exit?<byte value="xd"/>
Press &apos;Yes&apos; to exit, &apos;NO&apos; to stay.</translation>
    </message>
    <message>
        <source>请确定是否保存信息?<byte value="xd"/>
保存按&apos;Yes&apos;,不保存按&apos;NO&apos;.</source>
        <translation>Do you want to save?<byte value="xd"/>
Press &apos;Yes&apos; to save, &apos;NO&apos; not to.</translation>
    </message>
    <message>
        <source>保存成功!</source>
        <translation>Saved.</translation>
    </message>
    <message>
        <source>分区大小:%1*%2</source>
        <translation>Zone size: %1*%2</translation>
    </message>
</context>
<context>
    <name>lumetra::TablePropertiesDialog</name>
    <message>
        <source>表格属性</source>
        <translation>Table Properties</translation>
    </message>
    <message>
        <source>透明</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>外边框宽度:</source>
        <translation>Outer border width:</translation>
    </message>
    <message>
        <source>外边框颜色:</source>
        <translation>Outer border colour:</translation>
    </message>
    <message>
        <source>内边框宽度:</source>
        <translation>Inner border width:</translation>
    </message>
    <message>
        <source>内边框颜色:</source>
        <translation>Inner border colour:</translation>
    </message>
    <message>
        <source>单元格边距:</source>
        <translation>Cell padding:</translation>
    </message>
    <message>
        <source>单元格间距:</source>
        <translation>Cell spacing:</translation>
    </message>
    <message>
        <source>背景颜色:</source>
        <translation>Background colour:</translation>
    </message>
</context>
<context>
    <name>lumetra::TemplatePreview</name>
    <message>
        <source>单击选择对应项目</source>
        <translation>Click to select</translation>
    </message>
    <message>
        <source>单击选择对应项目，双击进入编辑环境</source>
        <translation>Click to select, double-click to edit</translation>
    </message>
    <message>
        <source>通过移动这里可以改变分区左右大小</source>
        <translation>Drag to change the widths of the zones</translation>
    </message>
    <message>
        <source>通过移动这里可以改变分区上下大小</source>
        <translation>Drag to change the heights of the zones</translation>
    </message>
</context>
<context>
    <name>lumetra::TextPanel</name>
    <message>
        <source>这个分区的文本太长（%1 字节），这里只显示前面 1 MB，不能编辑。</source>
        <translation>This zone&apos;s text is too long (%1 bytes): only its first 1 MB shows here, read-only.</translation>
    </message>
    <message>
        <source>文件 &quot;%1&quot; 太大（%2 字节），不能读入。</source>
        <translation>The file &quot;%1&quot; is too large (%2 bytes) to read.</translation>
    </message>
</context>
<context>
    <name>lumetra::sign::SignWindow</name>
    <message>
        <source>虚拟显示屏</source>
        <translation>Virtual sign</translation>
    </message>
    <message>
        <source>点距</source>
        <translation>LED pitch</translation>
    </message>
    <message>
        <source>点距 </source>
        <translation>LED pitch </translation>
    </message>
    <message>
        <source>节目 %1</source>
        <translation>Program %1</translation>
    </message>
    <message>
        <source>无节目</source>
        <translation>No program</translation>
    </message>
</context>
</TS>
